<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Настройка пиксельных LED-контроллеров Velmo и Sarnik.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Разработчики Parvenix.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix — свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Программа использует Qt %1 под лицензией GNU Lesser General Public License версии 3 и libjpeg-turbo под лицензиями IJG, BSD и zlib. Это программное обеспечение частично основано на работе Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>Лицензия программы находится в файле copyright её пакета; лицензии Qt и libjpeg-turbo прилагаются к ним.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Их лицензии и уведомления находятся в файле LICENSE.txt и в папке licenses рядом с программой. Исходные коды Parvenix и его библиотек DLL Qt публикуются с каждым выпуском рядом с его zip-архивом и установщиком.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>Не удаётся записать «%1»: %2; файл «Mode.txt» восстановлен в прежнем виде</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>Не удаётся записать «%1»: %2; файл «Mode.txt» новый, а «Driver type.txt» — нет</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать «%1»: %2; файлы на носителе могут быть неполными</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать в «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>Не удаётся записать «Mode.txt» и «Driver type.txt»: папка не указана</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>карта вернула не те байты, что были записаны, и может быть неисправна</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>файл защищён от записи</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>«%1», строка %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>найдена пустая строка</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>найдено: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>яркость</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>частота кадров</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>начало PORT D</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>конец PORT D</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>начало PORT S</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>конец PORT S</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>начало DMX</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>конец DMX</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>радиоканал</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Значение %2 (%1) не является целым числом %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>Значение %2 (%1) вне диапазона %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>Ожидалась строка «%2» со значением (%1); %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>Ожидалась строка «%2» со значением (%1), но файл заканчивается раньше.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>Ожидалась строка портов %1...%2; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>Ожидалась строка портов %1...%2, но файл заканчивается раньше.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>Количество чисел в кавычках строки портов: %1; должно быть %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 имеет значения %2,%3: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>начало %1 вне диапазона %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>конец %1 вне диапазона %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>выключенный порт записывается как 0,0.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>начало больше конца.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>Строка портов Velmo заканчивается на 0,0; эта заканчивается на %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>Начало DMX %1 не соответствует концу DMX %2: начало равно 1, если конец больше 0, иначе 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>На этой карте конфигурация %1: откройте её в редакторе %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Ожидался режим радио: RF-NONE, Master или Slave; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Ожидался режим радио: RF-NONE, Master или Slave, но файл заканчивается раньше.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>На карте с %1 нет строки радиоканала.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Ожидался радиоканал от %1 до %2; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Ожидался радиоканал от %1 до %2, но файл заканчивается раньше.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Строка %1 бывает только у Slave; режим радио этой карты — %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>У Velmo нет строки %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>Больше ничего не ожидалось; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Ожидался только тип чипа, в одной строке.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>Файл пуст; в нём должен быть тип чипа, например «WS2813».</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 — неизвестный этой программе тип чипа.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>У %1 нет скорости; в файле должно быть только «%1», %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>Для %1 нужна скорость после пробела: «%1 %2» или «%1 %3»; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>Файл больше любой конфигурации, которую записывает эта программа; он не прочитан.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>Не указана папка, из которой читать «Mode.txt» и «Driver type.txt».</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать папку: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>В этой папке нет ни «Mode.txt», ни «Driver type.txt».</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>Файл отсутствует; для конфигурации нужны оба файла: «Mode.txt» и «Driver type.txt».</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>Конфигурация успешно записана!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Открыть папку...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>Конфигурация не открыта.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>ДАЛЕЕ</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Настройка Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Плата контроллера Velmo с разъёмом для карты microSD</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Яркость = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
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
        <translation>Начало PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Начало PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Конец PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Конец PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Начало PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Начало PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Конец PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Конец PORT S</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Тип чипа</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Тип чипа WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Тип чипа WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Тип чипа WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Тип чипа WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Тип чипа WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Тип чипа WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Тип чипа WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Тип чипа UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Тип чипа APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Тип чипа PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Тип чипа SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Тип чипа SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Скорость: высокая</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Скорость: низкая</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>СОХРАНИТЬ</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Настройка Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Контроллер Sarnik в корпусе рядом с его платой без корпуса</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Яркость = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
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
        <translation>Начало PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Начало PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Конец PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Конец PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Начало PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Начало PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Конец PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Конец PORT S</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Нач. DMX = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>Конец DMX = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>Конец DMX</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>Режим RF</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>Режим RF: нет</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Master</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>Режим RF: Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Slave</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>Режим RF: Slave</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>Смена BR</translation>
    </message>
    <message>
        <source>RF CHANNEL</source>
        <extracomment>Group title over the radio channels CH1-CH8; RF stays.</extracomment>
        <translation>КАНАЛ RF</translation>
    </message>
    <message>
        <source>RF channel CH1</source>
        <translation>Канал RF CH1</translation>
    </message>
    <message>
        <source>RF channel CH2</source>
        <translation>Канал RF CH2</translation>
    </message>
    <message>
        <source>RF channel CH3</source>
        <translation>Канал RF CH3</translation>
    </message>
    <message>
        <source>RF channel CH4</source>
        <translation>Канал RF CH4</translation>
    </message>
    <message>
        <source>RF channel CH5</source>
        <translation>Канал RF CH5</translation>
    </message>
    <message>
        <source>RF channel CH6</source>
        <translation>Канал RF CH6</translation>
    </message>
    <message>
        <source>RF channel CH7</source>
        <translation>Канал RF CH7</translation>
    </message>
    <message>
        <source>RF channel CH8</source>
        <translation>Канал RF CH8</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>Тип чипа</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>Тип чипа WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>Тип чипа WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>Тип чипа WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>Тип чипа WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>Тип чипа WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>Тип чипа WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>Тип чипа WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>Тип чипа UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>Тип чипа APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>Тип чипа PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>Тип чипа SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>Тип чипа SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Скорость: высокая</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Скорость: низкая</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>Конец DMX = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Нач. DMX = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>яркость = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Начало PORT D = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Конец PORT D = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Начало PORT S = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Конец PORT S = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Открыть с карты...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>О программе Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1: значение</translation>
    </message>
</context>
</TS>
