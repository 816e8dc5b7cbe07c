<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="hu_HU">
<context>
    <name>files</name>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Egy pörgő labda repülése közegben.</source>
        <translation>The flight of a spinning ball through a medium.</translation>
    </message>
    <message>
        <source>FÁJL</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Beolvasandó beállításfájl (elhagyható).</source>
        <translation>A settings file to load (optional).</translation>
    </message>
    <message>
        <source>[FÁJL]</source>
        <translation>[FILE]</translation>
    </message>
</context>
<context>
    <name>panel::AimDialog</name>
    <message>
        <source>Célzás</source>
        <translation>Aim</translation>
    </message>
    <message>
        <source>Cél a kapu torkában</source>
        <translation>Aim in the goal mouth</translation>
    </message>
    <message>
        <source>Bal felső sarok</source>
        <translation>Top left corner</translation>
    </message>
    <message>
        <source>Jobb felső sarok</source>
        <translation>Top right corner</translation>
    </message>
    <message>
        <source>Bal alsó sarok</source>
        <translation>Bottom left corner</translation>
    </message>
    <message>
        <source>Jobb alsó sarok</source>
        <translation>Bottom right corner</translation>
    </message>
    <message>
        <source>Megadott pont:</source>
        <translation>Given point:</translation>
    </message>
    <message>
        <source>oldalt</source>
        <translation>sideways</translation>
    </message>
    <message>
        <source>m, magasság</source>
        <translation>m, height</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Oldalt a kapu közepétől −3,75 … 3,75 m (negatív: a bal kapufa felé), magasság 0 … 3 m.</source>
        <translation>Sideways from the goal&apos;s centre −3.75 … 3.75 m (negative: towards the left post), height 0 … 3 m.</translation>
    </message>
    <message>
        <source>Szabad csúszkák</source>
        <translation>Free bars</translation>
    </message>
    <message>
        <source>Kezdősebesség</source>
        <translation>Launch velocity</translation>
    </message>
    <message>
        <source>Kezdő szögsebesség</source>
        <translation>Launch spin</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alkalmaz</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cél: a célpont (X0 %1 m, Y0 %2 m, Z0 %3 m).</source>
        <translation>Aim: the target (X0 %1 m, Y0 %2 m, Z0 %3 m).</translation>
    </message>
    <message>
        <source>Térben a célpontra céloz a keresés: kapcsolja be a „Célpont” menüpontot.</source>
        <translation>In space the search aims at the target: switch on “Target” in the View menu.</translation>
    </message>
    <message>
        <source>A célpont a kapu torkában legyen: oldalt −3,75 és 3,75 m, magasságban 0 és 3 m között.</source>
        <translation>The aim must lie in the goal mouth: between −3.75 and 3.75 m sideways and between 0 and 3 m high.</translation>
    </message>
    <message>
        <source>Jelöljön be legalább egy szabad csúszkát.</source>
        <translation>Tick at least one free bar.</translation>
    </message>
    <message>
        <source>A pályán a kapu torkába céloz a keresés.</source>
        <translation>On the pitch the search aims into the goal mouth.</translation>
    </message>
    <message>
        <source>Keresés…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>A keresés megszakítva.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message numerus="yes">
        <source>%n megoldás, a legjobb elöl.</source>
        <translation>
            <numerusform>%n solution, best first.</numerusform>
            <numerusform>%n solutions, best first.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nincs megoldás; a legközelebbi próbálkozás:</source>
        <translation>No solution; the nearest try:</translation>
    </message>
    <message>
        <source>a 2501. pontnál</source>
        <translation>at point 2501</translation>
    </message>
    <message>
        <source>alapvonal</source>
        <translation>goal line</translation>
    </message>
    <message>
        <source>sorfal</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>Talált!</source>
        <translation>Hit!</translation>
    </message>
    <message>
        <source>megállt</source>
        <translation>at rest</translation>
    </message>
    <message>
        <source>kirepült</source>
        <translation>out of the box</translation>
    </message>
    <message>
        <source>%1 – eltérés %2 m – %3 m/s: Vox %4, Voy %5, Voz %6 m/s; ωx %7, ωy %8, ωz %9 1/s – %10 s – %11</source>
        <translation>%1 – off by %2 m – %3 m/s: Vox %4, Voy %5, Voz %6 m/s; ωx %7, ωy %8, ωz %9 1/s – %10 s – %11</translation>
    </message>
    <message>
        <source>Talál</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Nem talál</source>
        <translation>Misses</translation>
    </message>
</context>
<context>
    <name>panel::FitDialog</name>
    <message>
        <source>Illesztés</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Szabad mennyiségek:</source>
        <translation>Free quantities:</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eltérés a modelltől</source>
        <translation>Distance from the model</translation>
    </message>
    <message>
        <source>Alkalmaz</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Közeg sűrűsége</source>
        <translation>Medium density</translation>
    </message>
    <message>
        <source>Magnus tényező</source>
        <translation>Magnus factor</translation>
    </message>
    <message>
        <source>Jelöljön ki legalább egy szabad mennyiséget.</source>
        <translation>Tick at least one free quantity.</translation>
    </message>
    <message>
        <source>Illesztés folyik…</source>
        <translation>Fitting…</translation>
    </message>
    <message>
        <source>Az illesztés megszakítva; egyetlen sáv sem változott.</source>
        <translation>The fit was cancelled; no bar has changed.</translation>
    </message>
    <message>
        <source>Az illesztés nem konvergált; egyetlen sáv sem változott.</source>
        <translation>The fit did not converge; no bar has changed.</translation>
    </message>
    <message>
        <source>Az illesztés konvergált (%1 pálya).</source>
        <translation>The fit converged (%1 flights).</translation>
    </message>
    <message>
        <source>nem meghatározható</source>
        <translation>undetermined</translation>
    </message>
    <message>
        <source>RMS eltérés: %1 m, legnagyobb eltérés: %2 m</source>
        <translation>RMS distance: %1 m, largest distance: %2 m</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>eltérés (cm)</source>
        <translation>distance (cm)</translation>
    </message>
    <message>
        <source>A sávok a legközelebbi állásba kerültek; eltérésük az illesztett értékektől: %1</source>
        <translation>The bars are set to the nearest positions; their distance from the fitted values: %1</translation>
    </message>
    <message>
        <source>A mért pontok nem határozzák meg a szabad mennyiségeket; egyetlen sáv sem változott.</source>
        <translation>The measured points do not determine the free quantities; no bar has changed.</translation>
    </message>
</context>
<context>
    <name>panel::TForm1</name>
    <message>
        <source>Valóban ki akar lépni a programból?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>Készítette:</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>a Csavarlabda fejlesztői</source>
        <translation>the Csavarlabda developers</translation>
    </message>
    <message>
        <source>a Csavarlabda projekt</source>
        <translation>the Csavarlabda project</translation>
    </message>
    <message>
        <source>a projekt nyilvános tárolója</source>
        <translation>the project&apos;s public repository</translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>a projekt hibajegykezelőjén át</source>
        <translation>through the project&apos;s issue tracker</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tovább</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Időlépés</source>
        <translation>Time step</translation>
    </message>
    <message>
        <source>Képfrissítés</source>
        <translation>Picture refresh</translation>
    </message>
    <message>
        <source>periódusideje</source>
        <translation>period</translation>
    </message>
    <message>
        <source>z körüli forgatás</source>
        <translation>Rotation about z</translation>
    </message>
    <message>
        <source>z tengely döntés</source>
        <translation>Tilt of the z axis</translation>
    </message>
    <message>
        <source>Távolít        Közelít</source>
        <translation>Farther        Nearer</translation>
    </message>
    <message>
        <source>Lépték</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>A labda sebességének nagysága</source>
        <translation>Speed of the ball</translation>
    </message>
    <message>
        <source>A labda gyorsulásának nagysága</source>
        <translation>Magnitude of the ball&apos;s acceleration</translation>
    </message>
    <message>
        <source>A labda szögsebességének nagysága</source>
        <translation>Magnitude of the ball&apos;s angular velocity</translation>
    </message>
    <message>
        <source>A labda szöglassulásának nagysága</source>
        <translation>Magnitude of the ball&apos;s angular deceleration</translation>
    </message>
    <message>
        <source>A labda távolsága az alapvonal (a kapu) közepétől</source>
        <translation>Distance of the ball from the centre of the goal line (the goal)</translation>
    </message>
    <message>
        <source>Sorfal létszáma</source>
        <translation>Players in the wall</translation>
    </message>
    <message>
        <source>Sorfal eltolása</source>
        <translation>Shift of the wall</translation>
    </message>
    <message>
        <source>Kezdőhelyzet</source>
        <translation>Launch position</translation>
    </message>
    <message>
        <source>Kezdősebesség</source>
        <translation>Launch velocity</translation>
    </message>
    <message>
        <source>Kezdő szögsebesség</source>
        <translation>Launch spin</translation>
    </message>
    <message>
        <source>Szélsebesség</source>
        <translation>Wind velocity</translation>
    </message>
    <message>
        <source>Közeg sűrűsége</source>
        <translation>Medium density</translation>
    </message>
    <message>
        <source>Labda sűrűsége</source>
        <translation>Ball density</translation>
    </message>
    <message>
        <source>Labda sugara</source>
        <translation>Ball radius</translation>
    </message>
    <message>
        <source>Magnus tényező</source>
        <translation>Magnus coefficient</translation>
    </message>
    <message>
        <source>Célpont helye</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Pályaadatok mentése</source>
        <translation>Save trajectory data</translation>
    </message>
    <message>
        <source>Beállítások mentése</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Adatok beolvasása</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>Ábrázolás</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Focipálya és kapu</source>
        <translation>Free kick on the pitch</translation>
    </message>
    <message>
        <source>Sorfal</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Kezdőpont-kapufa vonalak</source>
        <translation>Lines from the start to the posts</translation>
    </message>
    <message>
        <source>Labda pályája</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>Labda</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Térben</source>
        <translation>In space</translation>
    </message>
    <message>
        <source>Tengelyek</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Célpont</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Sebességvektor iránya</source>
        <translation>Direction of velocity</translation>
    </message>
    <message>
        <source>Szögsebességvektor iránya</source>
        <translation>Direction of angular velocity</translation>
    </message>
    <message>
        <source>Szélsebesség iránya</source>
        <translation>Direction of wind</translation>
    </message>
    <message>
        <source>Példák</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Alapértékek visszaállítása</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Foci 1</source>
        <translation>Free kick 1</translation>
    </message>
    <message>
        <source>Foci 2</source>
        <translation>Free kick 2</translation>
    </message>
    <message>
        <source>Foci 3</source>
        <translation>Free kick 3</translation>
    </message>
    <message>
        <source>Térben1</source>
        <translation>In space 1</translation>
    </message>
    <message>
        <source>Térben 2</source>
        <translation>In space 2</translation>
    </message>
    <message>
        <source>Térben 3</source>
        <translation>In space 3</translation>
    </message>
    <message>
        <source>Labdapálya tárolása</source>
        <translation>Keep this flight</translation>
    </message>
    <message>
        <source>Labdapályák törlése</source>
        <translation>Clear kept flights</translation>
    </message>
    <message>
        <source>Névjegy</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kilépés a programból</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>A labda távolsága a célponttól</source>
        <translation>Distance of the ball from the target</translation>
    </message>
    <message>
        <source>v= 0 m/s</source>
        <translation>v= 0 m/s</translation>
    </message>
    <message>
        <source>v= %1 m/s</source>
        <translation>v= %1 m/s</translation>
    </message>
    <message>
        <source>a= 0 m/s2</source>
        <translation>a= 0 m/s2</translation>
    </message>
    <message>
        <source>a= %1 m/s2</source>
        <translation>a= %1 m/s2</translation>
    </message>
    <message>
        <source>a &gt; 1000 m/s2 !</source>
        <translation>a &gt; 1000 m/s2 !</translation>
    </message>
    <message>
        <source>0 1/s</source>
        <translation>0 1/s</translation>
    </message>
    <message>
        <source>%1  1/s</source>
        <translation>%1  1/s</translation>
    </message>
    <message>
        <source>0 1/s2</source>
        <translation>0 1/s2</translation>
    </message>
    <message>
        <source>%1  1/s2</source>
        <translation>%1  1/s2</translation>
    </message>
    <message>
        <source>d= 0 m</source>
        <translation>d= 0 m</translation>
    </message>
    <message>
        <source>d= %1 m</source>
        <translation>d= %1 m</translation>
    </message>
    <message>
        <source>Talált!</source>
        <translation>Hit!</translation>
    </message>
    <message>
        <source>Iterációszám=%1</source>
        <translation>Iterations=%1</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> fő</source>
        <translation> players</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source> 1/s</source>
        <translation> 1/s</translation>
    </message>
    <message>
        <source> kg/m3</source>
        <translation> kg/m3</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Célzás…</source>
        <translation>Aim…</translation>
    </message>
    <message>
        <source>Célzás… (%1)</source>
        <translation>Aim… (%1)</translation>
    </message>
    <message>
        <source>A szimulált idő az elrúgás óta</source>
        <translation>Simulated time since the kick</translation>
    </message>
    <message>
        <source>A lejátszás sebessége a valós időhöz képest</source>
        <translation>Playback speed relative to real time</translation>
    </message>
    <message>
        <source>Valós idejű lejátszás</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>t= %1 s</source>
        <translation>t= %1 s</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Stream write error.</source>
        <translation>Stream write error.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2.</source>
        <translation>Cannot create file &quot;%1&quot;. %2.</translation>
    </message>
    <message>
        <source>Pörgés nélkül</source>
        <translation>Without spin</translation>
    </message>
    <message>
        <source>Légüres térben</source>
        <translation>In vacuum</translation>
    </message>
    <message>
        <source>Grafikonok</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Grafikonok mentése</source>
        <translation>Save plots</translation>
    </message>
    <message>
        <source>Megerősítés</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Gól!</source>
        <translation>Goal!</translation>
    </message>
    <message>
        <source>Mellé</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Fölé</source>
        <translation>Over the bar</translation>
    </message>
    <message>
        <source>Megállt</source>
        <translation>At rest</translation>
    </message>
    <message>
        <source>Kirepült</source>
        <translation>Out of the box</translation>
    </message>
    <message>
        <source>A repülés eredménye</source>
        <translation>Outcome of the flight</translation>
    </message>
    <message>
        <source>A(z) &quot;%1&quot; fájl nem nyitható meg.</source>
        <translation>Cannot open file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A(z) &quot;%1&quot; nem közönséges fájl (mappa, FIFO vagy eszköz).</source>
        <translation>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device).</translation>
    </message>
    <message>
        <source>A(z) &quot;%1&quot; fájl nagyobb 16 MiB-nál.</source>
        <translation>File &quot;%1&quot; is larger than 16 MiB.</translation>
    </message>
    <message>
        <source>A(z) &quot;%1&quot; fájl nem olvasható.</source>
        <translation>Cannot read file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A(z) &quot;%1&quot; fájlban nincs számokból álló sor.</source>
        <translation>File &quot;%1&quot; has no row of numbers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: egyetlen mért pont, egy pályához legalább kettő kell.</source>
        <translation>&quot;%1&quot;, line %2: a single measured point; a flight needs at least two.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: több mint 100 000 sor.</source>
        <translation>&quot;%1&quot;, line %2: more than 100,000 rows.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: szám helyett szöveg: &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;, line %2: text where a number belongs: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: nem véges szám: &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;, line %2: not a finite number: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: hiányzik egy oszlop.</source>
        <translation>&quot;%1&quot;, line %2: a column is missing.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: nincs t oszlop.</source>
        <translation>&quot;%1&quot;, line %2: there is no t column.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2. sor: az idő nem nagyobb, mint az előző soré.</source>
        <translation>&quot;%1&quot;, line %2: the time is not later than the row before.</translation>
    </message>
    <message>
        <source>Mért pálya betöltése…</source>
        <translation>Load measured flight…</translation>
    </message>
    <message>
        <source>Mért pálya törlése</source>
        <translation>Clear measured flight</translation>
    </message>
    <message>
        <source>Illesztés…</source>
        <translation>Fit…</translation>
    </message>
    <message>
        <source>Oldalnézet (a lövés iránya, X, és a magasság)</source>
        <translation>Side view (along the shot, X, and height)</translation>
    </message>
    <message>
        <source>Felülnézet (a lövés iránya, X, és oldalirány, Y)</source>
        <translation>Top view (along the shot, X, and sideways, Y)</translation>
    </message>
    <message>
        <source>Kétdimenziós mérés: melyik síkban készült a felvétel?</source>
        <translation>A two-dimensional measurement: in which plane was it filmed?</translation>
    </message>
</context>
<context>
    <name>panel::ValueLabel</name>
    <message>
        <source>Ez nem szám: írjon be egy számot (tizedesvesszővel vagy -ponttal), vagy nyomja meg az Esc billentyűt.</source>
        <translation>Not a number: type a number (with a decimal comma or point), or press Esc.</translation>
    </message>
    <message>
        <source>
Dupla kattintással beírható</source>
        <translation>
Double-click to type a value</translation>
    </message>
    <message>
        <source>min. %1</source>
        <translation>min. %1</translation>
    </message>
    <message>
        <source>max. %1</source>
        <translation>max. %1</translation>
    </message>
    <message>
        <source>A beírt érték a tartományon kívül volt; a sáv legkisebb értéke: %1</source>
        <translation>The typed value was out of range; the bar&apos;s lowest value: %1</translation>
    </message>
    <message>
        <source>A beírt érték a tartományon kívül volt; a sáv legnagyobb értéke: %1</source>
        <translation>The typed value was out of range; the bar&apos;s highest value: %1</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>A grafikonok PNG vagy SVG képként menthetők: a fájl neve .png vagy .svg legyen.</source>
        <translation>The plots are saved as a PNG or an SVG picture: end the file name in .png or .svg.</translation>
    </message>
</context>
<context>
    <name>plots::PlotsWidget</name>
    <message>
        <source>Magasság</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Távolság a lövés irányában (m)</source>
        <translation>Distance along the shot (m)</translation>
    </message>
    <message>
        <source>Magasság (m)</source>
        <translation>Height (m)</translation>
    </message>
    <message>
        <source>Oldalirányú eltérés</source>
        <translation>Sideways deviation</translation>
    </message>
    <message>
        <source>Oldalirányú eltérés (m)</source>
        <translation>Sideways deviation (m)</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Idő (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Sebesség (m/s)</source>
        <translation>Speed (m/s)</translation>
    </message>
    <message>
        <source>Szögsebesség</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>Szögsebesség (1/s)</source>
        <translation>Angular velocity (1/s)</translation>
    </message>
    <message>
        <source>Grafikonok mentése</source>
        <translation>Save plots</translation>
    </message>
    <message>
        <source>Mért pálya</source>
        <translation>Measured flight</translation>
    </message>
</context>
</TS>
