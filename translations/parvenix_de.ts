<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Richtet Velmo- und Sarnik-LED-Pixel-Controller ein.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Die Parvenix-Entwickler.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix ist freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Das Programm nutzt Qt %1 unter der GNU Lesser General Public License Version 3 und libjpeg-turbo unter den Lizenzen IJG, BSD und zlib. Diese Software basiert teilweise auf der Arbeit der Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>Die Lizenz des Programms steht in der copyright-Datei seines Pakets; die von Qt und libjpeg-turbo liegen diesen bei.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Ihre Lizenzen und Hinweise stehen in LICENSE.txt und im Ordner licenses neben dem Programm. Die Quelltexte von Parvenix und seinen Qt-DLLs werden mit jeder Version veröffentlicht, neben ihrem ZIP-Archiv und Installationsprogramm.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2; „Mode.txt“ wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2; „Mode.txt“ ist neu, „Driver type.txt“ nicht</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2; die Dateien sind auf dem Datenträger womöglich unvollständig</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>In „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>„Mode.txt“ und „Driver type.txt“ können nicht geschrieben werden: Es wurde kein Ordner angegeben</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>die Karte lieferte andere Bytes zurück als geschrieben wurden und ist womöglich defekt</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>„%1“, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>gefunden: eine leere Zeile</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>gefunden: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>PORT D Start</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>PORT D Ende</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>PORT S Start</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>PORT S Ende</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>DMX Start</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>DMX Ende</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>Funkkanal</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Der Wert %2 (%1) ist keine ganze Zahl von %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Der Wert %2 (%1) liegt nicht im Bereich %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>Erwartet wurde die Zeile „%2“ mit dem Wert (%1); %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>Erwartet wurde die Zeile „%2“ mit dem Wert (%1), aber die Datei endet davor.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>Erwartet wurde die Port-Zeile %1...%2; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>Erwartet wurde die Port-Zeile %1...%2, aber die Datei endet davor.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>Anzahl der Zahlen zwischen den Anführungszeichen der Port-Zeile: %1; erwartet werden %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 lautet %2,%3: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>der Start %1 liegt nicht im Bereich %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>das Ende %1 liegt nicht im Bereich %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>ein ausgeschalteter Port wird als 0,0 geschrieben.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>der Start liegt über dem Ende.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>Die Port-Zeile eines Velmo endet mit 0,0; diese endet mit %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>Der DMX Start %1 passt nicht zum DMX Ende %2: Der Start ist 1, wenn das Ende über 0 liegt, sonst 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>Diese Karte enthält eine Konfiguration für %1: Öffnen Sie sie im Editor für %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Erwartet wurde der Funkmodus, RF-NONE, Master oder Slave; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Erwartet wurde der Funkmodus, RF-NONE, Master oder Slave, aber die Datei endet davor.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>Eine Karte mit %1 hat keine Zeile für den Funkkanal.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Erwartet wurde der Funkkanal, %1 bis %2; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Erwartet wurde der Funkkanal, %1 bis %2, aber die Datei endet davor.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Nur ein Slave hat eine Zeile %1; der Funkmodus dieser Karte ist %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Ein Velmo hat keine Zeile %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>Danach wurde nichts mehr erwartet; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Erwartet wurde nur der Treibertyp, in einer Zeile.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>Die Datei ist leer; sie sollte den Treibertyp enthalten, etwa „WS2813“.</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 ist kein Treibertyp, den dieses Programm kennt.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 hat kein Tempo; die Datei sollte nur „%1“ enthalten, %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 braucht nach einem Leerzeichen sein Tempo, „%1 %2“ oder „%1 %3“; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>Die Datei ist größer als jede Konfiguration, die dieses Programm schreibt; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Dies ist keine Datei.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>Es wurde kein Ordner angegeben, aus dem „Mode.txt“ und „Driver type.txt“ gelesen werden sollen.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Der Ordner kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>Dieser Ordner enthält weder „Mode.txt“ noch „Driver type.txt“.</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>Die Datei fehlt; eine Konfiguration braucht sowohl „Mode.txt“ als auch „Driver type.txt“.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Ordner auswählen...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>Konfiguration erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>Die Konfiguration wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Konfiguration Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Velmo-Controllerplatine mit ihrem microSD-Kartensteckplatz</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Helligkeit = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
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
        <translation>PORT D Start = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>PORT D Start</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>PORT D Ende = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>PORT D Ende</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>PORT S Start = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>PORT S Start</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>PORT S Ende = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>PORT S Ende</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Treibertyp</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Treibertyp WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Treibertyp WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Treibertyp WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Treibertyp WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Treibertyp WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Treibertyp WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Treibertyp WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Treibertyp UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Treibertyp APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Treibertyp PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Treibertyp SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Treibertyp SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Tempo: Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Tempo: Niedrig</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Konfiguration Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Sarnik-Controller im Gehäuse neben seiner bloßen Platine</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Helligkeit = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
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
        <translation>PORT D Start = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>PORT D Start</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>PORT D Ende = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>PORT D Ende</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>PORT S Start = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>PORT S Start</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>PORT S Ende = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>PORT S Ende</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>DMX Start = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>DMX Ende = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>DMX Ende</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>RF-Modus</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>RF-Modus: Aus</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Master</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>RF-Modus: Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Slave</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>RF-Modus: Slave</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>BR ändern</translation>
    </message>
    <message>
        <source>RF CHANNEL</source>
        <extracomment>Group title over the radio channels CH1-CH8; RF stays.</extracomment>
        <translation>RF-KANAL</translation>
    </message>
    <message>
        <source>RF channel CH1</source>
        <translation>RF-Kanal CH1</translation>
    </message>
    <message>
        <source>RF channel CH2</source>
        <translation>RF-Kanal CH2</translation>
    </message>
    <message>
        <source>RF channel CH3</source>
        <translation>RF-Kanal CH3</translation>
    </message>
    <message>
        <source>RF channel CH4</source>
        <translation>RF-Kanal CH4</translation>
    </message>
    <message>
        <source>RF channel CH5</source>
        <translation>RF-Kanal CH5</translation>
    </message>
    <message>
        <source>RF channel CH6</source>
        <translation>RF-Kanal CH6</translation>
    </message>
    <message>
        <source>RF channel CH7</source>
        <translation>RF-Kanal CH7</translation>
    </message>
    <message>
        <source>RF channel CH8</source>
        <translation>RF-Kanal CH8</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Treibertyp</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Treibertyp WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Treibertyp WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Treibertyp WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Treibertyp WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Treibertyp WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Treibertyp WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Treibertyp WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Treibertyp UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Treibertyp APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Treibertyp PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Treibertyp SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Treibertyp SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Tempo: Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Tempo: Niedrig</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>DMX Ende = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>DMX Start = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>helligkeit = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT D Start = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT D Ende = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT S Start = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT S Ende = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Von Karte öffnen...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>Über Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1: Wert</translation>
    </message>
</context>
</TS>
