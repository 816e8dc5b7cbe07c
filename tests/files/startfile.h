#pragma once
// The settings file "Beállítások" writes: pitch mode and the bars' start positions.
inline const char* const startFile = "-1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n"
                                     "50\r\n50\r\n50\r\n100\r\n100\r\n100\r\n50\r\n50\r\n50\r\n"
                                     "129\r\n75\r\n11\r\n5\r\n-1\r\n-1\r\n-1\r\n";
