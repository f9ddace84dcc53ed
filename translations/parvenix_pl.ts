<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Konfiguruje sterowniki pikseli LED Velmo i Sarnik.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Twórcy programu Parvenix.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix jest wolnym oprogramowaniem na licencji MIT.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Korzysta z Qt %1 na licencji GNU Lesser General Public License w wersji 3 oraz z libjpeg-turbo na licencjach IJG, BSD i zlib. To oprogramowanie jest częściowo oparte na pracy Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>Licencja programu znajduje się w pliku copyright jego pakietu; licencje Qt i libjpeg-turbo są dołączone do nich.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Ich licencje i informacje znajdują się w pliku LICENSE.txt i w folderze licenses obok programu. Źródła programu Parvenix i jego bibliotek DLL Qt są publikowane z każdym wydaniem, obok archiwum zip i instalatora.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>Nie można zapisać „%1”: %2; plik „Mode.txt” przywrócono do poprzedniego stanu</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>Nie można zapisać „%1”: %2; plik „Mode.txt” jest nowy, a „Driver type.txt” nie</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać „%1”: %2; pliki na nośniku mogą być niekompletne</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisywać w „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>Nie można zapisać „Mode.txt” i „Driver type.txt”: nie wskazano folderu</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>karta zwróciła inne bajty niż zapisane i może być uszkodzona</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>plik jest chroniony przed zapisem</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>„%1”, wiersz %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>znaleziono pusty wiersz</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>znaleziono %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>jasność</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>liczba klatek</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>początek PORT D</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>koniec PORT D</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>początek PORT S</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>koniec PORT S</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>początek DMX</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>koniec DMX</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>kanał radiowy</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Wartość %2 (%1) nie jest liczbą całkowitą %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Wartość %2 (%1) jest poza zakresem %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>Oczekiwano wiersza „%2” z wartością (%1); %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>Oczekiwano wiersza „%2” z wartością (%1), ale plik kończy się wcześniej.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>Oczekiwano wiersza portów, %1...%2; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>Oczekiwano wiersza portów, %1...%2, ale plik kończy się wcześniej.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>Liczba wartości w cudzysłowie wiersza portów: %1; powinno być %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 ma wartości %2,%3: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>początek %1 jest poza zakresem %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>koniec %1 jest poza zakresem %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>wyłączony port zapisuje się jako 0,0.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>początek jest większy niż koniec.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>Wiersz portów sterownika Velmo kończy się na 0,0; ten kończy się na %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>Początek DMX %1 nie pasuje do końca DMX %2: początek wynosi 1, gdy koniec jest większy od 0, w przeciwnym razie 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>Ta karta zawiera konfigurację sterownika %1: otwórz ją w edytorze %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Oczekiwano trybu radia: RF-NONE, Master lub Slave; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Oczekiwano trybu radia: RF-NONE, Master lub Slave, ale plik kończy się wcześniej.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>Karta z %1 nie ma wiersza kanału radiowego.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Oczekiwano kanału radiowego od %1 do %2; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Oczekiwano kanału radiowego od %1 do %2, ale plik kończy się wcześniej.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Tylko Slave ma wiersz %1; tryb radia tej karty to %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Velmo nie ma wiersza %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>Nie oczekiwano niczego więcej; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Oczekiwano tylko typu układu, w jednym wierszu.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>Plik jest pusty; powinien zawierać typ układu, np. „WS2813”.</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 nie jest typem układu znanym temu programowi.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 nie ma prędkości; plik powinien zawierać samo „%1”, %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 wymaga prędkości po spacji: „%1 %2” lub „%1 %3”; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>Plik jest większy niż jakakolwiek konfiguracja zapisywana przez ten program; nie został odczytany.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>Nie wskazano folderu, z którego należy odczytać „Mode.txt” i „Driver type.txt”.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać folderu: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>Ten folder nie zawiera ani „Mode.txt”, ani „Driver type.txt”.</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>Brak pliku; konfiguracja wymaga zarówno „Mode.txt”, jak i „Driver type.txt”.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>Konfiguracja została pomyślnie zapisana!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Otwórz folder...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>Nie otwarto konfiguracji.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Konfiguracja Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Płytka sterownika Velmo z gniazdem karty microSD</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Jasność = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>FPS = 30</source>
        <translation>FPS = 30</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>PORT D Start = 1</source>
        <translation>Początek PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Początek PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Koniec PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Koniec PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Początek PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Początek PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Koniec PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Koniec PORT S</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Typ układu</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Typ układu WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Typ układu WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Typ układu WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Typ układu WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Typ układu WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Typ układu WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Typ układu WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Typ układu UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Typ układu APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Typ układu PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Typ układu SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Typ układu SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Prędkość: duża</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Prędkość: mała</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>ZAPISZ</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Konfiguracja Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Sterownik Sarnik w obudowie obok samej płytki</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Jasność = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>FPS = 30</source>
        <translation>FPS = 30</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>PORT D Start = 1</source>
        <translation>Początek PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Początek PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Koniec PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Koniec PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Początek PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Początek PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Koniec PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Koniec PORT S</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Pocz. DMX = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>Koniec DMX = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>Koniec DMX</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>Tryb RF</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>Tryb RF: brak</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Master</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>Tryb RF: Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Slave</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>Tryb RF: Slave</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>Zmiana BR</translation>
    </message>
    <message>
        <source>RF CHANNEL</source>
        <extracomment>Group title over the radio channels CH1-CH8; RF stays.</extracomment>
        <translation>KANAŁ RF</translation>
    </message>
    <message>
        <source>RF channel CH1</source>
        <translation>Kanał RF CH1</translation>
    </message>
    <message>
        <source>RF channel CH2</source>
        <translation>Kanał RF CH2</translation>
    </message>
    <message>
        <source>RF channel CH3</source>
        <translation>Kanał RF CH3</translation>
    </message>
    <message>
        <source>RF channel CH4</source>
        <translation>Kanał RF CH4</translation>
    </message>
    <message>
        <source>RF channel CH5</source>
        <translation>Kanał RF CH5</translation>
    </message>
    <message>
        <source>RF channel CH6</source>
        <translation>Kanał RF CH6</translation>
    </message>
    <message>
        <source>RF channel CH7</source>
        <translation>Kanał RF CH7</translation>
    </message>
    <message>
        <source>RF channel CH8</source>
        <translation>Kanał RF CH8</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Typ układu</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Typ układu WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Typ układu WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Typ układu WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Typ układu WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Typ układu WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Typ układu WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Typ układu WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Typ układu UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Typ układu APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Typ układu PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Typ układu SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Typ układu SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Prędkość: duża</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Prędkość: mała</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>Koniec DMX = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Pocz. DMX = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>jasność = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Początek PORT D = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Koniec PORT D = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Początek PORT S = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Koniec PORT S = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Otwórz z karty...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>O programie Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1: wartość</translation>
    </message>
</context>
</TS>
