<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Sets up Velmo and Sarnik LED pixel controllers.</source>
        <translation>Configura os controladores de pixels LED Velmo e Sarnik.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Parvenix developers.</source>
        <translation>Copyright (c) 2026 Os desenvolvedores do Parvenix.</translation>
    </message>
    <message>
        <source>Parvenix is free software under the MIT License.</source>
        <translation>O Parvenix é software livre sob a Licença MIT.</translation>
    </message>
    <message>
        <source>It uses Qt %1 under the GNU Lesser General Public License version 3, and libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part on the work of the Independent JPEG Group.</source>
        <extracomment>%1 is Qt&apos;s version, such as 6.4.2.</extracomment>
        <translation>Ele usa o Qt %1 sob a GNU Lesser General Public License versão 3 e a libjpeg-turbo sob as licenças IJG, BSD e zlib. Este software é baseado em parte no trabalho do Independent JPEG Group.</translation>
    </message>
    <message>
        <source>The program&apos;s licence is in its package&apos;s copyright file; those of Qt and libjpeg-turbo come with them.</source>
        <translation>A licença do programa está no arquivo copyright do seu pacote; as do Qt e da libjpeg-turbo vêm com eles.</translation>
    </message>
    <message>
        <source>Their licences and notices are in LICENSE.txt and the licenses folder beside the program. The sources of Parvenix and of its Qt DLLs are published with each release, beside its zip and setup program.</source>
        <extracomment>&quot;LICENSE.txt&quot; and &quot;licenses&quot; are the names of a file and a folder: keep them as they are.</extracomment>
        <translation>Suas licenças e avisos estão em LICENSE.txt e na pasta licenses ao lado do programa. Os códigos-fonte do Parvenix e de suas DLLs do Qt são publicados a cada versão, ao lado do zip e do instalador.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>A save failed. %1 is a file or folder, %2 the reason (the system&apos;s words, or one of the reasons below).</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; was put back as it was</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file&apos;s name.</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2; &quot;Mode.txt&quot; foi restaurado como estava</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; &quot;Mode.txt&quot; is new, &quot;Driver type.txt&quot; is not</source>
        <extracomment>A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files&apos; names.</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2; &quot;Mode.txt&quot; é novo, &quot;Driver type.txt&quot; não</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2; the files may not be complete on the medium</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2; os arquivos podem estar incompletos na mídia</translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;: no folder was named</source>
        <translation>Não é possível gravar &quot;Mode.txt&quot; e &quot;Driver type.txt&quot;: nenhuma pasta foi indicada</translation>
    </message>
    <message>
        <source>the card gave back other bytes than were written and may be faulty</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>o cartão devolveu bytes diferentes dos gravados e pode estar com defeito</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <extracomment>The reason a save failed, after &quot;Cannot write ...: &quot;.</extracomment>
        <translation>o arquivo está protegido contra gravação</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <extracomment>A card that was not opened: %1 is the file, %2 the line&apos;s number, %3 what is wrong.</extracomment>
        <translation>&quot;%1&quot;, linha %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A card that was not opened: %1 is the file or folder, %2 what is wrong.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>found an empty line</source>
        <extracomment>Ends a refusal such as &quot;The brightness line ... was expected; found an empty line.&quot;</extracomment>
        <translation>encontrada uma linha vazia</translation>
    </message>
    <message>
        <source>found %1</source>
        <extracomment>Ends a refusal such as &quot;... was expected; found &quot;xyz&quot;.&quot; %1 is the card&apos;s text, in quotes.</extracomment>
        <translation>encontrado: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of whole numbers, such as &quot;0 to 100&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A setting&apos;s name inside the refusals below, as in &quot;The brightness &quot;x&quot; is not a whole number&quot;.</extracomment>
        <translation>brilho</translation>
    </message>
    <message>
        <source>frame rate</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>taxa de quadros</translation>
    </message>
    <message>
        <source>PORT D start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>início PORT D</translation>
    </message>
    <message>
        <source>PORT D end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT D is printed on the controller.</extracomment>
        <translation>fim PORT D</translation>
    </message>
    <message>
        <source>PORT S start</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>início PORT S</translation>
    </message>
    <message>
        <source>PORT S end</source>
        <extracomment>A setting&apos;s name inside the refusals below; PORT S is printed on the controller.</extracomment>
        <translation>fim PORT S</translation>
    </message>
    <message>
        <source>DMX start</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>início DMX</translation>
    </message>
    <message>
        <source>DMX end</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>fim DMX</translation>
    </message>
    <message>
        <source>radio channel</source>
        <extracomment>A setting&apos;s name inside the refusals below.</extracomment>
        <translation>canal de rádio</translation>
    </message>
    <message>
        <source>The %1 %2 is not a whole number from %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s text, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>O valor %2 (%1) não é um número inteiro de %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is outside %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 the card&apos;s number, %3 a range such as &quot;0 to 100&quot;.</extracomment>
        <translation>O valor %2 (%1) está fora do intervalo de %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; and the %1, was expected; %3.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file (such as BRIGHTNESS=), %3 what was found instead (such as: found &quot;xyz&quot;).</extracomment>
        <translation>Era esperada a linha &quot;%2&quot; seguida do valor (%1); %3.</translation>
    </message>
    <message>
        <source>The %1 line, &quot;%2&quot; was expected, but the file ends before it.</source>
        <extracomment>%1 is a setting&apos;s name (such as &quot;brightness&quot;), %2 how its line begins in the file.</extracomment>
        <translation>Era esperada a linha &quot;%2&quot; seguida do valor (%1), mas o arquivo termina antes.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected; %3.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;), %3 what was found instead.</extracomment>
        <translation>Era esperada a linha de portas, %1...%2; %3.</translation>
    </message>
    <message>
        <source>The port line, %1...%2, was expected, but the file ends before it.</source>
        <extracomment>%1...%2 is how the port line looks in the file (PORT:&quot;...&quot;).</extracomment>
        <translation>Era esperada a linha de portas, %1...%2, mas o arquivo termina antes.</translation>
    </message>
    <message>
        <source>The port line holds %1 numbers between its quotes; it should hold %2.</source>
        <extracomment>%1 and %2 are counts of numbers.</extracomment>
        <translation>A linha de portas contém %1 números entre as aspas; deveria conter %2.</translation>
    </message>
    <message>
        <source>%1 reads %2,%3: %4</source>
        <extracomment>%1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.</extracomment>
        <translation>%1 indica %2,%3: %4</translation>
    </message>
    <message>
        <source>its start %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 3000,1: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>seu início %1 está fora do intervalo de %2.</translation>
    </message>
    <message>
        <source>its end %1 is outside %2.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 1,3000: &quot;. %2 is a range such as &quot;0 to 2048&quot;.</extracomment>
        <translation>seu fim %1 está fora do intervalo de %2.</translation>
    </message>
    <message>
        <source>a port that is off is written as 0,0.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 0,5: &quot;.</extracomment>
        <translation>uma porta desligada é escrita como 0,0.</translation>
    </message>
    <message>
        <source>its start is above its end.</source>
        <extracomment>What is wrong with a port&apos;s range, after &quot;PORT D reads 9,5: &quot;.</extracomment>
        <translation>seu início é maior que seu fim.</translation>
    </message>
    <message>
        <source>A Velmo&apos;s port line ends with 0,0; this one ends with %1.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>A linha de portas de um Velmo termina com 0,0; esta termina com %1.</translation>
    </message>
    <message>
        <source>The DMX start %1 does not go with the DMX end %2: the start is 1 when the end is above 0, else 0.</source>
        <extracomment>%1 and %2 are numbers.</extracomment>
        <translation>O início DMX %1 não combina com o fim DMX %2: o início é 1 quando o fim é maior que 0, senão 0.</translation>
    </message>
    <message>
        <source>This card holds a %1 configuration: open it from the %1 editor.</source>
        <extracomment>%1 is the controller&apos;s name, Velmo or Sarnik; its editor is the window of that name.</extracomment>
        <translation>Este cartão contém uma configuração do %1: abra-a no editor do %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected; %1.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words. %1 is what was found instead.</extracomment>
        <translation>Era esperado o modo de rádio, RF-NONE, Master ou Slave; %1.</translation>
    </message>
    <message>
        <source>The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.</source>
        <extracomment>RF-NONE, Master and Slave are the file&apos;s own words.</extracomment>
        <translation>Era esperado o modo de rádio, RF-NONE, Master ou Slave, mas o arquivo termina antes.</translation>
    </message>
    <message>
        <source>A card with %1 has no radio channel line.</source>
        <extracomment>%1 is the radio mode as the file has it, RF-NONE.</extracomment>
        <translation>Um cartão com %1 não tem linha de canal de rádio.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected; %3.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found instead.</extracomment>
        <translation>Era esperado o canal de rádio, de %1 a %2; %3.</translation>
    </message>
    <message>
        <source>The radio channel, %1 to %2, was expected, but the file ends before it.</source>
        <extracomment>%1 and %2 are the first and last channel as the file has them (CH1, CH8).</extracomment>
        <translation>Era esperado o canal de rádio, de %1 a %2, mas o arquivo termina antes.</translation>
    </message>
    <message>
        <source>Only a Slave has a %1 line; this card&apos;s radio mode is %2.</source>
        <extracomment>Slave is the file&apos;s own word. %1 is the file&apos;s line BRCHANGE, %2 the radio mode as the file has it.</extracomment>
        <translation>Só um Slave tem a linha %1; o modo de rádio deste cartão é %2.</translation>
    </message>
    <message>
        <source>A Velmo has no %1 line.</source>
        <extracomment>%1 is the file&apos;s line BRCHANGE.</extracomment>
        <translation>Um Velmo não tem a linha %1.</translation>
    </message>
    <message>
        <source>Nothing more was expected; %1.</source>
        <extracomment>%1 is what was found, such as: found &quot;xyz&quot;.</extracomment>
        <translation>Nada mais era esperado; %1.</translation>
    </message>
    <message>
        <source>Only the driver type was expected, on one line.</source>
        <translation>Só era esperado o tipo de chip, em uma linha.</translation>
    </message>
    <message>
        <source>The file is empty; it should hold the driver type, such as &quot;WS2813&quot;.</source>
        <extracomment>WS2813 is a chip&apos;s name.</extracomment>
        <translation>O arquivo está vazio; deveria conter o tipo de chip, por exemplo &quot;WS2813&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a driver type this program knows.</source>
        <extracomment>%1 is the card&apos;s text, in quotes.</extracomment>
        <translation>%1 não é um tipo de chip que este programa conheça.</translation>
    </message>
    <message>
        <source>%1 has no speed; the file should hold &quot;%1&quot; alone, %2.</source>
        <extracomment>%1 is a chip&apos;s name, %2 what was found, such as: found &quot;WS2813 HS&quot;.</extracomment>
        <translation>%1 não tem velocidade; o arquivo deveria conter apenas &quot;%1&quot;, %2.</translation>
    </message>
    <message>
        <source>%1 needs its speed after a blank, &quot;%1 %2&quot; or &quot;%1 %3&quot;; %4.</source>
        <extracomment>%1 is a chip&apos;s name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.</extracomment>
        <translation>%1 precisa da velocidade após um espaço, &quot;%1 %2&quot; ou &quot;%1 %3&quot;; %4.</translation>
    </message>
    <message>
        <source>The file is larger than any configuration this program writes; it was not read.</source>
        <translation>O arquivo é maior que qualquer configuração gravada por este programa; ele não foi lido.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Isto não é um arquivo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>No folder was named to read &quot;Mode.txt&quot; and &quot;Driver type.txt&quot; from.</source>
        <translation>Nenhuma pasta foi indicada para ler &quot;Mode.txt&quot; e &quot;Driver type.txt&quot;.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não é possível ler a pasta: %1.</translation>
    </message>
    <message>
        <source>This folder holds neither &quot;Mode.txt&quot; nor &quot;Driver type.txt&quot;.</source>
        <translation>Esta pasta não contém nem &quot;Mode.txt&quot; nem &quot;Driver type.txt&quot;.</translation>
    </message>
    <message>
        <source>The file is missing; a configuration needs both &quot;Mode.txt&quot; and &quot;Driver type.txt&quot;.</source>
        <translation>O arquivo está faltando; uma configuração precisa de &quot;Mode.txt&quot; e de &quot;Driver type.txt&quot;.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>Select Directory...</source>
        <extracomment>The folder dialog&apos;s title when saving.</extracomment>
        <translation>Selecionar pasta...</translation>
    </message>
    <message>
        <source>Configuration successfully recorded!</source>
        <translation>Configuração salva com sucesso!</translation>
    </message>
    <message>
        <source>Open Directory...</source>
        <extracomment>The folder dialog&apos;s title when opening a card.</extracomment>
        <translation>Abrir pasta...</translation>
    </message>
    <message>
        <source>The configuration was not opened.</source>
        <translation>A configuração não foi aberta.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>NEXT</source>
        <extracomment>The chooser&apos;s button that opens the editor of the chosen model; upper case as on the device&apos;s cards.</extracomment>
        <translation>AVANÇAR</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Velmo config</source>
        <translation>Configuração Velmo</translation>
    </message>
    <message>
        <source>Velmo controller board with its microSD card slot</source>
        <translation>Placa do controlador Velmo com o slot para cartão microSD</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Brilho = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Início PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Início PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Fim PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Fim PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Início PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Início PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Fim PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Fim PORT S</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Velocidade: alta</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Velocidade: baixa</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Valores padrão</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>SALVAR</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sarnik 1.1/1.2/1.4 config</source>
        <translation>Configuração Sarnik 1.1/1.2/1.4</translation>
    </message>
    <message>
        <source>Sarnik controller in its case beside its bare board</source>
        <translation>Controlador Sarnik na caixa, ao lado da placa sem caixa</translation>
    </message>
    <message>
        <source>Brightness = 50 %</source>
        <extracomment>The slider&apos;s first label; &quot;brightness = %1 %&quot; replaces it once the slider moves.</extracomment>
        <translation>Brilho = 50 %</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Início PORT D = 1</translation>
    </message>
    <message>
        <source>PORT D Start</source>
        <translation>Início PORT D</translation>
    </message>
    <message>
        <source>PORT D End = 1024</source>
        <translation>Fim PORT D = 1024</translation>
    </message>
    <message>
        <source>PORT D End</source>
        <translation>Fim PORT D</translation>
    </message>
    <message>
        <source>PORT S Start = 1025</source>
        <translation>Início PORT S = 1025</translation>
    </message>
    <message>
        <source>PORT S Start</source>
        <translation>Início PORT S</translation>
    </message>
    <message>
        <source>PORT S End = 2048</source>
        <translation>Fim PORT S = 2048</translation>
    </message>
    <message>
        <source>PORT S End</source>
        <translation>Fim PORT S</translation>
    </message>
    <message>
        <source>DMX Start = 1</source>
        <extracomment>DMX stays. Short: the label &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Início DMX = 1</translation>
    </message>
    <message>
        <source>DMX End = 170</source>
        <extracomment>DMX stays.</extracomment>
        <translation>Fim DMX = 170</translation>
    </message>
    <message>
        <source>DMX End</source>
        <translation>Fim DMX</translation>
    </message>
    <message>
        <source>RF Mode</source>
        <extracomment>Group title over the radio link&apos;s role; RF stays.</extracomment>
        <translation>Modo RF</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Radio link mode: no radio link. Short.</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>RF Mode None</source>
        <translation>Modo RF: nenhum</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>Radio link mode: this controller sends to the others. Short.</extracomment>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>RF Mode Master</source>
        <translation>Modo RF: mestre</translation>
    </message>
    <message>
        <source>Slave</source>
        <extracomment>Radio link mode: this controller follows the master. Short.</extracomment>
        <translation>Escravo</translation>
    </message>
    <message>
        <source>RF Mode Slave</source>
        <translation>Modo RF: escravo</translation>
    </message>
    <message>
        <source>BR change</source>
        <extracomment>Check box for a slave: whether its brightness follows the master&apos;s. BR stays; short.</extracomment>
        <translation>Mudar BR</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Hight</source>
        <extracomment>The speed of the LED chip: the word for high (the English window keeps its old spelling). At most about 6 characters.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Speed High</source>
        <translation>Velocidade: alta</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The speed of the LED chip. At most about 6 characters.</extracomment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Speed Low</source>
        <translation>Velocidade: baixa</translation>
    </message>
    <message>
        <source>Default settings</source>
        <extracomment>Button that puts every value back to its default; two short lines at most.</extracomment>
        <translation>Valores padrão</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Writes the configuration to the card; upper case.</extracomment>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>DMX End = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 to 170. Short: &quot;DMX Start = 1&quot; stands just left of it.</extracomment>
        <translation>Fim DMX = %1</translation>
    </message>
    <message>
        <source>DMX Start = %1</source>
        <extracomment>DMX is the controller&apos;s own word; %1 is 0 or 1. Short: &quot;DMX End = 170&quot; stands just right of it.</extracomment>
        <translation>Início DMX = %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
</context>
<context>
    <name>TSettingsEditor</name>
    <message>
        <source>brightness = %1 %</source>
        <extracomment>A slider&apos;s label once it has moved, lower-case unlike the first &quot;Brightness = 50 %&quot;. %1 is 0 to 100; the label and its longest value must fit the width of the window&apos;s first label.</extracomment>
        <translation>brilho = %1 %</translation>
    </message>
    <message>
        <source>FPS = %1</source>
        <extracomment>A slider&apos;s label: FPS is the controller&apos;s own word, %1 the frames per second.</extracomment>
        <translation>FPS = %1</translation>
    </message>
    <message>
        <source>PORT D Start = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Início PORT D = %1</translation>
    </message>
    <message>
        <source>PORT D End = %1</source>
        <extracomment>A slider&apos;s label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fim PORT D = %1</translation>
    </message>
    <message>
        <source>PORT S Start = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Início PORT S = %1</translation>
    </message>
    <message>
        <source>PORT S End = %1</source>
        <extracomment>A slider&apos;s label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.</extracomment>
        <translation>Fim PORT S = %1</translation>
    </message>
    <message>
        <source>Open from card...</source>
        <extracomment>The editors&apos; context menu: opens the configuration on a memory card.</extracomment>
        <translation>Abrir do cartão...</translation>
    </message>
    <message>
        <source>About Parvenix</source>
        <translation>Sobre o Parvenix</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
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
