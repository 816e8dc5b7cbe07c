<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="hu_HU">
<context>
    <name>files</name>
    <message>
        <source>A fájl nem található</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Érvénytelen fájlnév</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Túl sok a megnyitott fájl</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Nincs hozzáférés a fájlhoz</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Megtelt a lemez</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Érvénytelen számadat</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>Nem közönséges fájl: mappa, eszköz vagy csővezeték nem olvasható be beállításként</source>
        <translation>Not a regular file: a folder, a device or a pipe cannot be read as settings</translation>
    </message>
    <message>
        <source>Túl nagy fájl: egy beállításfájl legfeljebb 1 MiB</source>
        <translation>File too large: a settings file is at most 1 MiB</translation>
    </message>
    <message>
        <source>A mappában nem hozható létre új fájl, ezért a fájl nem írható felül biztonságosan: egy félbeszakadt mentés kettévágná</source>
        <translation>The folder takes no new file, so the file cannot be rewritten safely: a save cut short would tear it</translation>
    </message>
    <message>
        <source>Ez mappa, nem fájl</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>A csővezetéket senki sem olvassa, vagy foglalat</source>
        <translation>Nobody reads the pipe, or it is a socket</translation>
    </message>
    <message>
        <source>%1. számú I/O-hiba</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>„%1” nem menthető: %2.</source>
        <translation>Cannot save &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>„%1” nem olvasható be: %2.</source>
        <translation>Cannot read &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>„%1” csak %2 értéket tartalmazott a %3 közül; a hiányzók 0 értéket kaptak.</source>
        <translation>&quot;%1&quot; held only %2 of the %3 values; the missing ones read as 0.</translation>
    </message>
    <message>
        <source>A megjegyzett beállítások fájlja („%1”) nagyobb 1 MiB-nál, ezért nincs beolvasva. A program az alapértékekkel indul, és most semmit sem jegyez meg.</source>
        <translation>The file of remembered preferences (&quot;%1&quot;) is larger than 1 MiB and is not read. The program starts with its defaults and remembers nothing this time.</translation>
    </message>
    <message>
        <source>A megjegyzett beállítások fájlja („%1”) nem közönséges fájl, ezért nincs beolvasva. A program az alapértékekkel indul, és most semmit sem jegyez meg.</source>
        <translation>The file of remembered preferences (&quot;%1&quot;) is not a regular file and is not read. The program starts with its defaults and remembers nothing this time.</translation>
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
        <translation>In space the search aims at the target: switch on &quot;Target&quot; in the View menu.</translation>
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
        <source>Célpont elhelyezése</source>
        <translation>Place the target</translation>
    </message>
    <message>
        <source>Feltételek</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Emberi korlátok: sebesség legfeljebb</source>
        <translation>Human limits: speed at most</translation>
    </message>
    <message>
        <source>pörgés legfeljebb</source>
        <translation>spin at most</translation>
    </message>
    <message>
        <source>Profi csavart szabadrúgások átlagosan kb. 24 m/s sebességgel és kb. 100 1/s pörgéssel indulnak; a leggyorsabb szabadrúgások kb. 35 m/s-osak.</source>
        <translation>Curling free kicks of professionals start at about 24 m/s and about 100 1/s of spin on average; the fastest free kicks reach about 35 m/s.</translation>
    </message>
    <message>
        <source>Tűrés a céltól:</source>
        <translation>Tolerance at the aim:</translation>
    </message>
    <message>
        <source>Pattanhat</source>
        <translation>May bounce</translation>
    </message>
    <message>
        <source>A labda a gólvonal előtt a földet is érheti.</source>
        <translation>The ball may touch the ground before the goal line.</translation>
    </message>
    <message>
        <source>Térben a célpontra céloz a keresés, de nincs célpont: helyezze el („Célpont elhelyezése”), majd állítsa a helyére a célpont csúszkáival.</source>
        <translation>In space the search aims at the target, but there is none: place it (&quot;Place the target&quot;), then move it with the target&apos;s bars.</translation>
    </message>
    <message>
        <source>A tűrés legyen nagyobb 0 m-nél.</source>
        <translation>The tolerance must be above 0 m.</translation>
    </message>
    <message>
        <source>A korlátokon belül nincs olyan indítás, amelyet a szabad csúszkák elérnek: engedjen a korlátokon, vagy tegyen szabaddá több csúszkát.</source>
        <translation>No launch within the limits can be reached with the free bars: raise the limits or free more bars.</translation>
    </message>
    <message>
        <source>Nincs megoldás.</source>
        <translation>No solution.</translation>
    </message>
    <message>
        <source>A mostani indítás (%1 m/s, %2 1/s) a korlátokon kívül esik; a keresés a korlátokon belül keresett. %3</source>
        <translation>The current launch (%1 m/s, %2 1/s) lies outside the limits; the search looked inside them. %3</translation>
    </message>
    <message>
        <source>Rangsor:</source>
        <translation>Ranking:</translation>
    </message>
    <message>
        <source>Leggyorsabb lövés</source>
        <translation>Quickest shot</translation>
    </message>
    <message>
        <source>Elöl az a lövés, amely a leghamarabb ér a gólvonalhoz, egyenlő időnél a laposabb: a kapusnak ez hagyja a legkevesebb időt.</source>
        <translation>First the shot that reaches the goal line soonest, the lower one when as quick: it leaves a goalkeeper the least time.</translation>
    </message>
    <message>
        <source>Legkisebb változtatás</source>
        <translation>Smallest change</translation>
    </message>
    <message>
        <source>Elöl az az indítás, amely a legkevesebb csúszkát mozdítja el a mostani beállításokhoz képest, és azokat a legkevésbé.</source>
        <translation>First the launch that moves the fewest bars from the current settings, and those the least.</translation>
    </message>
    <message>
        <source>Bal és jobb úgy, ahogy a rúgó játékos látja a kaput. Oldalt a kapu közepétől −%1 … %1 m; a pozitív érték a játékos bal keze felőli kapufa felé mutat (a nagyobb Y felé; a rúgó mögül nézve a képen balra). Magasság 0 … %2 m.</source>
        <translation>Left and right as the kicker sees the goal. Sideways from the goal&apos;s centre −%1 … %1 m; positive points to the post on the kicker&apos;s left (towards the larger Y; on the left of the picture seen from behind the kicker). Height 0 … %2 m.</translation>
    </message>
    <message>
        <source>A célpont a kapu torkában legyen: oldalt −%1 és %1 m, magasságban 0 és %2 m között.</source>
        <translation>The aim must lie in the goal mouth: between −%1 and %1 m sideways and between 0 and %2 m high.</translation>
    </message>
    <message>
        <source>%1 m-re a céltól</source>
        <translation>%1 m off</translation>
    </message>
    <message numerus="yes">
        <source>%n pattanás</source>
        <translation>
            <numerusform>%n bounce</numerusform>
            <numerusform>%n bounces</numerusform>
        </translation>
    </message>
    <message>
        <source>megállította a sorfal</source>
        <translation>stopped by the wall</translation>
    </message>
    <message>
        <source>nem ért a gólvonalig</source>
        <translation>did not reach the goal line</translation>
    </message>
    <message>
        <source>nem találta el a célpontot</source>
        <translation>did not hit the target</translation>
    </message>
    <message>
        <source>%1 ms-os lépéssel: %2</source>
        <translation>at a %1 ms step: %2</translation>
    </message>
    <message>
        <source>Nincs megoldás; a legközelebbi próbálkozás (%1):</source>
        <translation>No solution; the nearest try (%1):</translation>
    </message>
</context>
<context>
    <name>panel::AimResultTable</name>
    <message>
        <source>Eltérés
m</source>
        <translation>Miss
m</translation>
    </message>
    <message>
        <source>Sebesség
m/s</source>
        <translation>Speed
m/s</translation>
    </message>
    <message>
        <source>Repülés
s</source>
        <translation>Flight
s</translation>
    </message>
    <message>
        <source>Csúcs
m</source>
        <translation>Peak
m</translation>
    </message>
    <message>
        <source>Pattanás</source>
        <translation>Bounces</translation>
    </message>
    <message>
        <source>Mozdult
csúszka</source>
        <translation>Bars
moved</translation>
    </message>
    <message>
        <source>Eltérés
1 ms-mal, m</source>
        <translation>Miss
at 1 ms, m</translation>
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
        <source>A mért pontok nem határozzák meg a szabad mennyiségeket; egyetlen sáv sem változott.</source>
        <translation>The measured points do not determine the free quantities; no bar has changed.</translation>
    </message>
    <message>
        <source>Kezdőpont rögzítése az első sorban</source>
        <translation>Hold the origin at the first row</translation>
    </message>
    <message>
        <source>nem illesztett (a síkban nem látszik)</source>
        <translation>not fitted (not visible in this view)</translation>
    </message>
    <message>
        <source>A mért pontok nem határozzák meg: %1; ezek a sávok nem változnak, a többi érték alkalmazható.</source>
        <translation>The measured points do not determine: %1; these bars do not change, the other values can be applied.</translation>
    </message>
    <message>
        <source>A Magnus tényezőnek és a pörgésnek csak a szorzata látszik.</source>
        <translation>Only the product of the Magnus factor and the spin is seen.</translation>
    </message>
    <message>
        <source>Sebesség: %1 m/s, pörgés: %2 1/s</source>
        <translation>Speed: %1 m/s, spin: %2 1/s</translation>
    </message>
    <message>
        <source>A síkban: sebesség %1 m/s, pörgés %2 1/s; %3: %4</source>
        <translation>In the plane: speed %1 m/s, spin %2 1/s; %3: %4</translation>
    </message>
    <message>
        <source>nem meghatározott (a sáv értékén marad)</source>
        <translation>undetermined (keeps its bar&apos;s value)</translation>
    </message>
    <message>
        <source>Kezdőpont %1</source>
        <translation>Origin %1</translation>
    </message>
    <message>
        <source>az első sor (rögzített)</source>
        <translation>the first row (held)</translation>
    </message>
    <message>
        <source>± : egy standard hiba</source>
        <translation>±: one standard error</translation>
    </message>
    <message>
        <source>illesztés RMS %1 m; mentett sávok RMS %2 m</source>
        <translation>fit RMS %1 m; saved bars RMS %2 m</translation>
    </message>
    <message>
        <source>A sávok abba az állásba kerültek, amely a lépésközzel repülve a legközelebb halad a pontokhoz (%1); eltérésük az illesztett értékektől: %2</source>
        <translation>The bars are set to the positions that fly closest to the points at the set step (%1); their distance from the fitted values: %2</translation>
    </message>
    <message>
        <source>Légellenállás szorzója</source>
        <translation>Drag scale</translation>
    </message>
    <message>
        <source>Felhajtóerő szorzója</source>
        <translation>Lift scale</translation>
    </message>
    <message>
        <source>nem meghatározott (1 marad: a görbe maga)</source>
        <translation>undetermined (stays 1: the curve itself)</translation>
    </message>
    <message>
        <source>A szorzók a labda légellenállás- és felhajtóerő-görbéjét szorozzák (1: a görbe maga); sáv nem tartja őket, az „Alkalmaz” nem állítja be őket.</source>
        <translation>The scales multiply the ball&apos;s drag and lift curves (1: the curve itself); no bar holds them, and &quot;Apply&quot; does not set them.</translation>
    </message>
</context>
<context>
    <name>panel::ManualViewer</name>
    <message>
        <source>Csavarlabda – Kézikönyv</source>
        <translation>Csavarlabda – Manual</translation>
    </message>
</context>
<context>
    <name>panel::MapDialog</name>
    <message>
        <source>Eredménytérkép</source>
        <translation>Outcome map</translation>
    </message>
    <message>
        <source>Vízszintesen:</source>
        <translation>Across:</translation>
    </message>
    <message>
        <source>Függőlegesen:</source>
        <translation>Upwards:</translation>
    </message>
    <message>
        <source>Rács:</source>
        <translation>Grid:</translation>
    </message>
    <message>
        <source>Számítás</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>CSV mentése…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nincs döntés</source>
        <translation>No verdict</translation>
    </message>
    <message>
        <source>Gól</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Mellé</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Fölé</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Sorfalba</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Megállt</source>
        <translation>At rest</translation>
    </message>
    <message>
        <source>Kirepült</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Célba talált</source>
        <translation>Target hit</translation>
    </message>
    <message>
        <source>Kirepült: X− lap</source>
        <translation>Out: X− face</translation>
    </message>
    <message>
        <source>Kirepült: X+ lap</source>
        <translation>Out: X+ face</translation>
    </message>
    <message>
        <source>Kirepült: Y− lap</source>
        <translation>Out: Y− face</translation>
    </message>
    <message>
        <source>Kirepült: Y+ lap</source>
        <translation>Out: Y+ face</translation>
    </message>
    <message>
        <source>Kirepült: alsó lap</source>
        <translation>Out: floor</translation>
    </message>
    <message>
        <source>Kirepült: felső lap</source>
        <translation>Out: top</translation>
    </message>
    <message>
        <source>◎ a mostani beállítás</source>
        <translation>◎ the current settings</translation>
    </message>
    <message>
        <source>◇ a célzás válaszai</source>
        <translation>◇ the aim&apos;s answers</translation>
    </message>
    <message>
        <source>Két különböző mennyiséget válasszon.</source>
        <translation>Choose two different quantities.</translation>
    </message>
    <message>
        <source>A tartomány alsó vége legyen kisebb a felsőnél.</source>
        <translation>A range&apos;s low end must be below its high end.</translation>
    </message>
    <message>
        <source>A térkép számítása megszakítva.</source>
        <translation>The map was cancelled.</translation>
    </message>
    <message>
        <source>A térkép egy másik színtéré; számítsa újra.</source>
        <translation>The map is of another scene; compute it again.</translation>
    </message>
    <message>
        <source>Repülés közben nem tölthető be rúgás.</source>
        <translation>No kick can be loaded while a flight flies.</translation>
    </message>
</context>
<context>
    <name>panel::PlaybackSpeedChoice</name>
    <message>
        <source>Képfrissítés szerint</source>
        <translation>By the refresh period</translation>
    </message>
    <message>
        <source>%1× (valós idő)</source>
        <translation>%1× (real time)</translation>
    </message>
    <message>
        <source>Lejátszás sebessége</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>A lejátszás sebessége a valós időhöz képest</source>
        <translation>Playback speed relative to real time</translation>
    </message>
</context>
<context>
    <name>panel::PlotsDock</name>
    <message>
        <source>Grafikonok</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Grafikonok mentése</source>
        <translation>Save plots</translation>
    </message>
</context>
<context>
    <name>panel::TForm1</name>
    <message>
        <source>Mért pálya beolvasása…</source>
        <translation>Reading the measured flight…</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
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
        <source>Képfrissítés
periódusideje</source>
        <translation>Picture refresh
period</translation>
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
        <source>t= %1 s</source>
        <translation>t= %1 s</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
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
        <source>valósághű labdával</source>
        <translation>with a real ball</translation>
    </message>
    <message>
        <source>Légellenállás</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>tankönyvi</source>
        <translation>textbook</translation>
    </message>
    <message>
        <source>valósághű labda</source>
        <translation>real ball</translation>
    </message>
    <message>
        <source>Pörgés lassulása</source>
        <translation>Spin decay</translation>
    </message>
    <message>
        <source>Labda fajtája</source>
        <translation>Kind of ball</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Légnyomás</source>
        <translation>Air pressure</translation>
    </message>
    <message>
        <source>Páratartalom</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source> hPa</source>
        <translation> hPa</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>5-ös futball-labda</source>
        <translation>size 5 football</translation>
    </message>
    <message>
        <source>4-es futball-labda</source>
        <translation>size 4 football</translation>
    </message>
    <message>
        <source>futsallabda</source>
        <translation>futsal ball</translation>
    </message>
    <message>
        <source>röplabda</source>
        <translation>volleyball</translation>
    </message>
    <message>
        <source>kosárlabda</source>
        <translation>basketball</translation>
    </message>
    <message>
        <source>kézilabda</source>
        <translation>handball</translation>
    </message>
    <message>
        <source>teniszlabda</source>
        <translation>tennis ball</translation>
    </message>
    <message>
        <source>asztalitenisz-labda</source>
        <translation>table-tennis ball</translation>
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
        <source>Jelmagyarázat</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Vastag vonalak</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>Súgó</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Kézikönyv</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Nyomja meg a „Beállítások” gombot a bal felső sarokban; utána válasszon egy kész példát a „Példák” menüből, vagy állítsa be a rúgást a csúszkákkal; végül nyomja meg az „Indít” gombot.

Az F1 billentyű megnyitja a kézikönyvet.</source>
        <translation>Press &quot;Settings&quot; in the top left corner; then choose a ready-made example from the &quot;Examples&quot; menu, or set up the kick with the sliders; finally press &quot;Launch&quot;.

F1 opens the manual.</translation>
    </message>
    <message>
        <source>Változat: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Licenc: a projekt tárolójában megadott feltételek szerint</source>
        <translation>Licence: as stated in the project&apos;s repository</translation>
    </message>
    <message>
        <source>Licenc: %1</source>
        <translation>Licence: %1</translation>
    </message>
    <message>
        <source>A Csavarlabda egy pörgő labda repülését szimulálja közegben (közegellenállás, Magnus-erő, a pörgés lassulása, pattanások), és térhatású képen mutatja: szabadrúgást a focipályán vagy repülést egy dobozban. A pálya, a sebesség és a pörgés grafikonon is látható, a pályák menthetők, és a program megkeresi a célba találó rúgást is.</source>
        <translation>Csavarlabda simulates the flight of a spinning ball through a medium (drag, Magnus force, spin decay, bounces) and shows it as a 3-D picture: a free kick on the pitch or a flight in a box. The trajectory, the speed and the spin are also plotted, flights can be saved, and the program can search for the kick that reaches an aim.</translation>
    </message>
    <message>
        <source>%1 (most)</source>
        <translation>%1 (now)</translation>
    </message>
    <message>
        <source>most</source>
        <translation>now</translation>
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
    <message>
        <source>Eredménytérkép…</source>
        <translation>Outcome map…</translation>
    </message>
    <message>
        <source>Eredménytérkép… (%1)</source>
        <translation>Outcome map… (%1)</translation>
    </message>
    <message>
        <source>Visszavonás</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Időjárás…</source>
        <translation>Weather…</translation>
    </message>
    <message>
        <source>Mért pálya</source>
        <translation>Measured flight</translation>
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
    <name>panel::VideoCommand</name>
    <message>
        <source>A videó oldalai %1 és %2 képpont közöttiek lehetnek.</source>
        <translation>A video&apos;s sides must be %1 to %2 pixels.</translation>
    </message>
    <message>
        <source>Az MP4 videó (H.264) szélessége és magassága csak páros szám lehet.</source>
        <translation>An MP4 video (H.264) needs an even width and height.</translation>
    </message>
    <message>
        <source>A lejátszási sebesség %1 és %2 közötti szám legyen.</source>
        <translation>The playback speed must be a number from %1 to %2.</translation>
    </message>
    <message>
        <source>A videó másodpercenként %1 vagy %2 képkockából állhat.</source>
        <translation>A video has %1 or %2 frames per second.</translation>
    </message>
    <message>
        <source>Az animált GIF másodpercenként 30 képkockás lehet: a lejátszók a gyorsabbat lelassítják.</source>
        <translation>An animated GIF has 30 frames per second: players slow faster ones down.</translation>
    </message>
    <message>
        <source>A videó hosszabb lenne %1 percnél: válasszon gyorsabb lejátszást.</source>
        <translation>The video would be longer than %1 minutes: choose a faster playback speed.</translation>
    </message>
    <message>
        <source>Animáció mentése…</source>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Animáció mentése</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Képkocka másodpercenként:</source>
        <translation>Frames per second:</translation>
    </message>
    <message>
        <source>Lejátszási sebesség:</source>
        <translation>Playback speed:</translation>
    </message>
    <message>
        <source>Szélesség (képpont):</source>
        <translation>Width (pixels):</translation>
    </message>
    <message>
        <source>Magasság (képpont):</source>
        <translation>Height (pixels):</translation>
    </message>
    <message>
        <source>A videó formátumát a név kiterjesztése adja: .mp4 (H.264), .webm (VP9) vagy .gif (animált GIF).</source>
        <translation>The name&apos;s extension gives the video&apos;s format: .mp4 (H.264), .webm (VP9) or .gif (animated GIF).</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A videót nem sikerült elkészíteni: %1.</source>
        <translation>The video could not be made: %1.</translation>
    </message>
    <message>
        <source>A WebM videó (VP9) legfeljebb 3840×2160 képpontos lehet (%1): a nagyobb kódolásához egy gigabájtnál több memória kell; válasszon kisebb méretet vagy MP4-et.</source>
        <translation>A WebM video (VP9) has at most 3840×2160 pixels (%1): a larger one needs more than a gigabyte of memory to encode; choose a smaller size or MP4.</translation>
    </message>
</context>
<context>
    <name>panel::WeatherDialog</name>
    <message>
        <source>Időjárás</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>A tankönyvi modell nem veszi figyelembe az időjárást: ott a levegő sűrűségét a „Közeg sűrűsége” csúszka adja. Az itt beállított időjárás a valósághű labdára és a „valósághű labdával” összehasonlításra érvényes.</source>
        <translation>The textbook model ignores the weather: there the air&apos;s density is the &quot;Medium density&quot; bar&apos;s. The weather set here holds for the real ball and for the &quot;with a real ball&quot; comparison.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A levegő sűrűsége: %1 kg/m³</source>
        <translation>Air density: %1 kg/m³</translation>
    </message>
    <message>
        <source>Ekkora légnyomás a standard légkörben %1 tengerszint feletti magasságban van.</source>
        <translation>The standard atmosphere has this pressure at %1 above sea level.</translation>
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
        <source>Távolság (m)</source>
        <translation>Distance (m)</translation>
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
        <source>Eltérés (m)</source>
        <translation>Sideways (m)</translation>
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
        <source>ω (1/s)</source>
        <translation>ω (1/s)</translation>
    </message>
    <message>
        <source>Grafikonok mentése</source>
        <translation>Save plots</translation>
    </message>
    <message>
        <source>Mért pálya</source>
        <translation>Measured flight</translation>
    </message>
    <message>
        <source>C_D</source>
        <translation>C_D</translation>
    </message>
    <message>
        <source>C_L</source>
        <translation>C_L</translation>
    </message>
    <message>
        <source>Légellenállási tényező</source>
        <translation>Drag coefficient</translation>
    </message>
    <message>
        <source>Felhajtóerő-tényező</source>
        <translation>Lift coefficient</translation>
    </message>
</context>
</TS>
