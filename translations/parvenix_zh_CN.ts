<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>用于设置 Velmo 和 Sarnik LED 像素控制器。</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Parvenix 开发者。</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>Parvenix 是采用 MIT 许可证的自由软件。</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>本程序使用 Qt %1（采用 GNU 宽通用公共许可证第 3 版）和 libjpeg-turbo（采用 IJG、BSD 和 zlib 许可证）。本软件部分基于 Independent JPEG Group 的工作。</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>本程序的许可证位于其软件包的 copyright 文件中；Qt 和 libjpeg-turbo 的许可证随其一同提供。</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>它们的许可证和声明位于程序旁的 LICENSE.txt 文件和 licenses 文件夹中。Parvenix 及其 Qt DLL 的源代码随每个版本发布，与其 zip 包和安装程序放在一起。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>无法写入“%1”：%2；“Mode.txt”已恢复原样</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>无法写入“%1”：%2；“Mode.txt”是新的，“Driver type.txt”不是</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入“%1”：%2；介质上的文件可能不完整</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法在“%1”中写入：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>无法写入“Mode.txt”和“Driver type.txt”：未指定文件夹</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>存储卡读回的字节与写入的不同，可能已损坏</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>文件受写保护</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>“%1”第 %2 行：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>实际为空行</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>实际为 %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>亮度</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>帧率</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>PORT D 起始</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>PORT D 结束</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>PORT S 起始</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>PORT S 结束</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>DMX 起始</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>DMX 结束</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>无线信道</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1的值 %2 不是 %3 的整数。</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1的值 %2 超出 %3 的范围。</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>应为以“%2”开头并带有%1值的行；%3。</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>应为以“%2”开头并带有%1值的行，但文件在此之前已结束。</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>应为端口行 %1...%2；%3。</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>应为端口行 %1...%2，但文件在此之前已结束。</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>端口行的引号内有 %1 个数字，应为 %2 个。</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 为 %2,%3：%4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>起始值 %1 超出 %2 的范围。</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>结束值 %1 超出 %2 的范围。</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>关闭的端口应写为 0,0。</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>起始值大于结束值。</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>Velmo 的端口行以 0,0 结尾；此行以 %1 结尾。</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>DMX 起始值 %1 与 DMX 结束值 %2 不符（结束值大于 0 时起始值为 1，否则为 0）。</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>此存储卡中是 %1 的配置，请在 %1 编辑器中打开。</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>应为无线模式 RF-NONE、Master 或 Slave；%1。</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>应为无线模式 RF-NONE、Master 或 Slave，但文件在此之前已结束。</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>%1 的存储卡没有无线信道行。</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>应为无线信道 %1 到 %2；%3。</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>应为无线信道 %1 到 %2，但文件在此之前已结束。</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>只有 Slave 才有 %1 行；此存储卡的无线模式为 %2。</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Velmo 没有 %1 行。</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>此处不应再有内容；%1。</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>应只有驱动芯片型号，且只占一行。</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>文件为空；其中应为驱动芯片型号，例如“WS2813”。</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 不是本程序支持的驱动芯片型号。</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 没有速度；文件中应只有“%1”，%2。</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 需要在空格后注明速度，即“%1 %2”或“%1 %3”；%4。</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>文件大于本程序写入的任何配置；未读取该文件。</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>这不是文件。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>未指定要从中读取“Mode.txt”和“Driver type.txt”的文件夹。</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法读取文件夹：%1。</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>此文件夹中既没有“Mode.txt”也没有“Driver type.txt”。</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>缺少文件；配置需要“Mode.txt”和“Driver type.txt”两个文件。</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>配置已成功保存！</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>打开文件夹...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>未打开配置。</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Velmo 配置</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Velmo 控制器电路板及其 microSD 卡槽</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>亮度 = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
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
        <translation>PORT D 起始 = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>PORT D 起始</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>PORT D 结束 = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>PORT D 结束</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>PORT S 起始 = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>PORT S 起始</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>PORT S 结束 = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>PORT S 结束</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>驱动芯片</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>驱动芯片 WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>驱动芯片 WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>驱动芯片 WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>驱动芯片 WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>驱动芯片 WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>驱动芯片 WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>驱动芯片 WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>驱动芯片 UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>驱动芯片 APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>驱动芯片 PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>驱动芯片 SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>驱动芯片 SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>高速</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>速度：高速</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>速度：低速</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Sarnik 1.1/1.2/1.4 配置</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>带外壳的 Sarnik 控制器及其裸板</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>亮度 = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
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
        <translation>PORT D 起始 = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>PORT D 起始</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>PORT D 结束 = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>PORT D 结束</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>PORT S 起始 = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>PORT S 起始</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>PORT S 结束 = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>PORT S 结束</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>DMX 起始 = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>DMX 结束 = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>DMX 结束</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>RF 模式</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>RF 模式：无</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>主机</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>RF 模式：主机</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>从机</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>RF 模式：从机</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>BR 跟随</translation>
    </message>
    <message>
        <source>RF CHANNEL</source>
        <extracomment>Group title over the radio channels CH1-CH8; RF stays.</extracomment>
        <translation>RF 信道</translation>
    </message>
    <message>
        <source>RF channel CH1</source>
        <translation>RF 信道 CH1</translation>
    </message>
    <message>
        <source>RF channel CH2</source>
        <translation>RF 信道 CH2</translation>
    </message>
    <message>
        <source>RF channel CH3</source>
        <translation>RF 信道 CH3</translation>
    </message>
    <message>
        <source>RF channel CH4</source>
        <translation>RF 信道 CH4</translation>
    </message>
    <message>
        <source>RF channel CH5</source>
        <translation>RF 信道 CH5</translation>
    </message>
    <message>
        <source>RF channel CH6</source>
        <translation>RF 信道 CH6</translation>
    </message>
    <message>
        <source>RF channel CH7</source>
        <translation>RF 信道 CH7</translation>
    </message>
    <message>
        <source>RF channel CH8</source>
        <translation>RF 信道 CH8</translation>
    </message>
    <message>
        <source>Driver type</source>
        <extracomment>Group title over the LED driver chips. Narrow box, about 11 characters.</extracomment>
        <translation>驱动芯片</translation>
    </message>
    <message>
        <source>Driver type WS2801</source>
        <translation>驱动芯片 WS2801</translation>
    </message>
    <message>
        <source>Driver type WS2811</source>
        <translation>驱动芯片 WS2811</translation>
    </message>
    <message>
        <source>Driver type WS2812</source>
        <translation>驱动芯片 WS2812</translation>
    </message>
    <message>
        <source>Driver type WS2812B</source>
        <translation>驱动芯片 WS2812B</translation>
    </message>
    <message>
        <source>Driver type WS2813</source>
        <translation>驱动芯片 WS2813</translation>
    </message>
    <message>
        <source>Driver type WS2815</source>
        <translation>驱动芯片 WS2815</translation>
    </message>
    <message>
        <source>Driver type WS2818</source>
        <translation>驱动芯片 WS2818</translation>
    </message>
    <message>
        <source>Driver type UCS1903</source>
        <translation>驱动芯片 UCS1903</translation>
    </message>
    <message>
        <source>Driver type APA102</source>
        <translation>驱动芯片 APA102</translation>
    </message>
    <message>
        <source>Driver type PL9823</source>
        <translation>驱动芯片 PL9823</translation>
    </message>
    <message>
        <source>Driver type SK6812</source>
        <translation>驱动芯片 SK6812</translation>
    </message>
    <message>
        <source>Driver type SK9822</source>
        <translation>驱动芯片 SK9822</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Group title over the chip&apos;s speed (High/Low). Narrow box.</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>高速</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>速度：高速</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>速度：低速</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>DMX 结束 = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>DMX 起始 = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>亮度 = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT D 起始 = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT D 结束 = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT S 起始 = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>PORT S 结束 = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>从存储卡打开...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>关于 Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
</context>
<context>
    <name>TSliderValueFields</name>
    <message>
        <source>%1 value</source>
        <extracomment>The typed-value field&apos;s name for a screen reader: %1 is the slider&apos;s name, such as &quot;Brightness&quot;.</extracomment>
        <translation>%1 数值</translation>
    </message>
</context>
</TS>
