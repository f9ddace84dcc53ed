<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Configure les contrôleurs de pixels LED Velmo et Sarnik.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Les développeurs de Parvenix.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix est un logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Il utilise Qt %1 sous la GNU Lesser General Public License version 3, et libjpeg-turbo sous les licences IJG, BSD et zlib. Ce logiciel est basé en partie sur les travaux de l&apos;Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>La licence du programme se trouve dans le fichier copyright de son paquet&#xa0;; celles de Qt et de libjpeg-turbo les accompagnent.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Leurs licences et mentions se trouvent dans LICENSE.txt et dans le dossier licenses à côté du programme. Les sources de Parvenix et de ses DLL Qt sont publiées avec chaque version, à côté de son archive zip et de son programme d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; «&#xa0;Mode.txt&#xa0;» a été remis tel qu&apos;il était</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; «&#xa0;Mode.txt&#xa0;» est nouveau, «&#xa0;Driver type.txt&#xa0;» ne l&apos;est pas</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; les fichiers sont peut-être incomplets sur le support</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>Impossible d&apos;écrire «&#xa0;Mode.txt&#xa0;» et «&#xa0;Driver type.txt&#xa0;»&#xa0;: aucun dossier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>la carte a renvoyé d&apos;autres octets que ceux écrits et est peut-être défectueuse</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>«&#xa0;%1&#xa0;», ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>trouvé&#xa0;: une ligne vide</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>fréquence d&apos;images</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>début PORT D</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>fin PORT D</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>début PORT S</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>fin PORT S</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>début DMX</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>fin DMX</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>canal radio</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>La valeur %2 (%1) n&apos;est pas un nombre entier de %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>La valeur %2 (%1) est hors de la plage de %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>La ligne «&#xa0;%2&#xa0;» suivie de la valeur (%1) était attendue&#xa0;; %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>La ligne «&#xa0;%2&#xa0;» suivie de la valeur (%1) était attendue, mais le fichier se termine avant.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>La ligne des ports, %1...%2, était attendue&#xa0;; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>La ligne des ports, %1...%2, était attendue, mais le fichier se termine avant.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>La ligne des ports contient %1 nombres entre ses guillemets&#xa0;; elle devrait en contenir %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 indique %2,%3&#xa0;: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>son début %1 est hors de la plage de %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>sa fin %1 est hors de la plage de %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>un port éteint s&apos;écrit 0,0.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>son début est après sa fin.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>La ligne des ports d&apos;un Velmo se termine par 0,0&#xa0;; celle-ci se termine par %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>Le début DMX %1 ne correspond pas à la fin DMX %2&#xa0;: le début vaut 1 si la fin est supérieure à 0, sinon 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>Cette carte contient une configuration %1&#xa0;: ouvrez-la depuis l&apos;éditeur %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Le mode radio, RF-NONE, Master ou Slave, était attendu&#xa0;; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Le mode radio, RF-NONE, Master ou Slave, était attendu, mais le fichier se termine avant.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>Une carte en %1 n&apos;a pas de ligne de canal radio.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Le canal radio, de %1 à %2, était attendu&#xa0;; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Le canal radio, de %1 à %2, était attendu, mais le fichier se termine avant.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Seul un Slave a une ligne %1&#xa0;; le mode radio de cette carte est %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Un Velmo n&apos;a pas de ligne %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>Plus rien n&apos;était attendu&#xa0;; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Seul le type de puce était attendu, sur une ligne.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>Le fichier est vide&#xa0;; il devrait contenir le type de puce, par exemple «&#xa0;WS2813&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 n&apos;est pas un type de puce connu de ce programme.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 n&apos;a pas de vitesse&#xa0;; le fichier devrait contenir «&#xa0;%1&#xa0;» seul, %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 doit être suivi de sa vitesse après une espace, «&#xa0;%1 %2&#xa0;» ou «&#xa0;%1 %3&#xa0;»&#xa0;; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>Le fichier est plus grand que toute configuration écrite par ce programme&#xa0;; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>Aucun dossier n&apos;a été indiqué pour lire «&#xa0;Mode.txt&#xa0;» et «&#xa0;Driver type.txt&#xa0;».</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le dossier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>Ce dossier ne contient ni «&#xa0;Mode.txt&#xa0;» ni «&#xa0;Driver type.txt&#xa0;».</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>Le fichier est absent&#xa0;; une configuration a besoin de «&#xa0;Mode.txt&#xa0;» et de «&#xa0;Driver type.txt&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>Configuration enregistrée avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>La configuration n&apos;a pas été ouverte.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Configuration Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Circuit du contrôleur Velmo avec son emplacement pour carte microSD</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Luminosité = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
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
        <translation>Début PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Début PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Fin PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Fin PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Début PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Début PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Fin PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Fin PORT S</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Type de puce</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Type de puce WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Type de puce WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Type de puce WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Type de puce WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Type de puce WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Type de puce WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Type de puce WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Type de puce UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Type de puce APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Type de puce PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Type de puce SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Type de puce SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Vitesse&#xa0;: haute</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Vitesse&#xa0;: basse</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Configuration Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Contrôleur Sarnik dans son boîtier, à côté de son circuit nu</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Luminosité = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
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
        <translation>Début PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Début PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Fin PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Fin PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Début PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Début PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Fin PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Fin PORT S</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Début DMX = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>Fin DMX = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>Fin DMX</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>Mode RF</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>Mode RF&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Maître</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>Mode RF&#xa0;: maître</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Esclave</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>Mode RF&#xa0;: esclave</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>Modif. BR</translation>
    </message>
    <message>
        <source>RF CHANNEL</source>
        <extracomment>Group title over the radio channels CH1-CH8; RF stays.</extracomment>
        <translation>CANAL RF</translation>
    </message>
    <message>
        <source>RF channel CH1</source>
        <translation>Canal RF CH1</translation>
    </message>
    <message>
        <source>RF channel CH2</source>
        <translation>Canal RF CH2</translation>
    </message>
    <message>
        <source>RF channel CH3</source>
        <translation>Canal RF CH3</translation>
    </message>
    <message>
        <source>RF channel CH4</source>
        <translation>Canal RF CH4</translation>
    </message>
    <message>
        <source>RF channel CH5</source>
        <translation>Canal RF CH5</translation>
    </message>
    <message>
        <source>RF channel CH6</source>
        <translation>Canal RF CH6</translation>
    </message>
    <message>
        <source>RF channel CH7</source>
        <translation>Canal RF CH7</translation>
    </message>
    <message>
        <source>RF channel CH8</source>
        <translation>Canal RF CH8</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Type de puce</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Type de puce WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Type de puce WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Type de puce WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Type de puce WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Type de puce WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Type de puce WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Type de puce WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Type de puce UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Type de puce APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Type de puce PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Type de puce SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Type de puce SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Vitesse&#xa0;: haute</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Vitesse&#xa0;: basse</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>Fin DMX = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Début DMX = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>luminosité = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Début PORT D = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fin PORT D = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Début PORT S = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fin PORT S = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Ouvrir depuis la carte...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>À propos de Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1&#xa0;: valeur</translation>
    </message>
</context>
</TS>
