<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Configura los controladores de píxeles LED Velmo y Sarnik.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Los desarrolladores de Parvenix.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix es software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Usa Qt %1 bajo la GNU Lesser General Public License versión 3, y libjpeg-turbo bajo las licencias IJG, BSD y zlib. Este software se basa en parte en el trabajo del Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>La licencia del programa está en el archivo copyright de su paquete; las de Qt y libjpeg-turbo vienen con ellos.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Sus licencias y avisos están en LICENSE.txt y en la carpeta licenses junto al programa. Las fuentes de Parvenix y de sus DLL de Qt se publican con cada versión, junto a su zip y su instalador.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2; &quot;Mode.txt&quot; se restauró tal como estaba</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2; &quot;Mode.txt&quot; es nuevo, &quot;Driver type.txt&quot; no</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2; puede que los archivos no estén completos en el soporte</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>No se pueden escribir &quot;Mode.txt&quot; y &quot;Driver type.txt&quot;: no se indicó ninguna carpeta</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>la tarjeta devolvió bytes distintos de los escritos y puede estar defectuosa</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>&quot;%1&quot;, línea %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>se encontró una línea vacía</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>se encontró %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>brillo</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>frecuencia de imagen</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>inicio PORT D</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>fin PORT D</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>inicio PORT S</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>fin PORT S</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>inicio DMX</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>fin DMX</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>canal de radio</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>El valor %2 (%1) no es un número entero de %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>El valor %2 (%1) está fuera del rango de %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>Se esperaba la línea &quot;%2&quot; seguida del valor (%1); %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>Se esperaba la línea &quot;%2&quot; seguida del valor (%1), pero el archivo termina antes.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>Se esperaba la línea de puertos, %1...%2; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>Se esperaba la línea de puertos, %1...%2, pero el archivo termina antes.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>La línea de puertos contiene %1 números entre sus comillas; debería contener %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 indica %2,%3: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>su inicio %1 está fuera del rango de %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>su fin %1 está fuera del rango de %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>un puerto apagado se escribe 0,0.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>su inicio es mayor que su fin.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>La línea de puertos de un Velmo termina en 0,0; esta termina en %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>El inicio DMX %1 no corresponde al fin DMX %2: el inicio es 1 cuando el fin es mayor que 0, si no, 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>Esta tarjeta contiene una configuración de %1: ábrala desde el editor de %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Se esperaba el modo de radio, RF-NONE, Master o Slave; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Se esperaba el modo de radio, RF-NONE, Master o Slave, pero el archivo termina antes.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>Una tarjeta con %1 no tiene línea de canal de radio.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Se esperaba el canal de radio, de %1 a %2; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Se esperaba el canal de radio, de %1 a %2, pero el archivo termina antes.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Solo un Slave tiene una línea %1; el modo de radio de esta tarjeta es %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Un Velmo no tiene línea %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>No se esperaba nada más; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Solo se esperaba el tipo de chip, en una línea.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>El archivo está vacío; debería contener el tipo de chip, por ejemplo &quot;WS2813&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 no es un tipo de chip que este programa conozca.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 no tiene velocidad; el archivo debería contener solo &quot;%1&quot;, %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 necesita su velocidad tras un espacio, &quot;%1 %2&quot; o &quot;%1 %3&quot;; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>El archivo es más grande que cualquier configuración que escribe este programa; no se leyó.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Esto no es un archivo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>No se indicó ninguna carpeta de la que leer &quot;Mode.txt&quot; y &quot;Driver type.txt&quot;.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se puede leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>Esta carpeta no contiene ni &quot;Mode.txt&quot; ni &quot;Driver type.txt&quot;.</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>Falta el archivo; una configuración necesita tanto &quot;Mode.txt&quot; como &quot;Driver type.txt&quot;.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Seleccionar carpeta...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>¡Configuración guardada correctamente!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>No se abrió la configuración.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Configuración Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Placa del controlador Velmo con su ranura para tarjeta microSD</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Brillo = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>Inicio PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Inicio PORT D</translation>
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
        <translation>Inicio PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Inicio PORT S</translation>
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
        <translation>Tipo de chip</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Tipo de chip WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Tipo de chip WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Tipo de chip WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Tipo de chip WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Tipo de chip WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Tipo de chip WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Tipo de chip WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Tipo de chip UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Tipo de chip APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Tipo de chip PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Tipo de chip SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Tipo de chip SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Velocidad: alta</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Velocidad: baja</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>GUARDAR</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Configuración Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Controlador Sarnik en su caja junto a su placa sin caja</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Brillo = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>Inicio PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Inicio PORT D</translation>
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
        <translation>Inicio PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Inicio PORT S</translation>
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
        <translation>Inicio DMX = 1</translation>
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
        <translation>Modo RF</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>Modo RF: ninguno</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>Modo RF: maestro</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Esclavo</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>Modo RF: esclavo</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>Cambio BR</translation>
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
        <translation>Tipo de chip</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Tipo de chip WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Tipo de chip WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Tipo de chip WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Tipo de chip WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Tipo de chip WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Tipo de chip WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Tipo de chip WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Tipo de chip UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Tipo de chip APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Tipo de chip PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Tipo de chip SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Tipo de chip SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Velocidad: alta</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Velocidad: baja</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>Fin DMX = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Inicio DMX = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>brillo = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Inicio PORT D = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fin PORT D = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Inicio PORT S = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fin PORT S = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Abrir desde la tarjeta...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>Acerca de Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1: valor</translation>
    </message>
</context>
</TS>
