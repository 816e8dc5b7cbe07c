#include <cstdio>
int main() { std::puts("Csavarlabda: the window is not built yet."); return 0; }
