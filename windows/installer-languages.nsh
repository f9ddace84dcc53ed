; The setup program's languages: its pages in the user's display language where it is one of the program's
; own, from NSIS's Modern UI language files, and in English, the first, for any other. The texts the setup
; program adds to those pages, one LangString for each language; the words follow translations/GLOSSARY.md.
; Included after the pages, as the Modern UI asks, and read as UTF-8.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"

; The finish page's offer to start the program.
LangString RUN_PARVENIX ${LANG_ENGLISH} "Run Parvenix"
LangString RUN_PARVENIX ${LANG_GERMAN} "Parvenix starten"
LangString RUN_PARVENIX ${LANG_FRENCH} "Lancer Parvenix"
LangString RUN_PARVENIX ${LANG_SPANISH} "Ejecutar Parvenix"
LangString RUN_PARVENIX ${LANG_PORTUGUESEBR} "Executar o Parvenix"
LangString RUN_PARVENIX ${LANG_POLISH} "Uruchom Parvenix"
LangString RUN_PARVENIX ${LANG_RUSSIAN} "Запустить Parvenix"
LangString RUN_PARVENIX ${LANG_SIMPCHINESE} "运行 Parvenix"

; The Start-menu shortcut's description, as the desktop entry's comment says it.
LangString SHORTCUT_DESCRIPTION ${LANG_ENGLISH} "Set up Velmo and Sarnik LED pixel controllers"
LangString SHORTCUT_DESCRIPTION ${LANG_GERMAN} "Velmo- und Sarnik-LED-Pixel-Controller einrichten"
LangString SHORTCUT_DESCRIPTION ${LANG_FRENCH} "Configurer les contrôleurs de pixels LED Velmo et Sarnik"
LangString SHORTCUT_DESCRIPTION ${LANG_SPANISH} "Configurar los controladores de píxeles LED Velmo y Sarnik"
LangString SHORTCUT_DESCRIPTION ${LANG_PORTUGUESEBR} "Configurar os controladores de pixels LED Velmo e Sarnik"
LangString SHORTCUT_DESCRIPTION ${LANG_POLISH} "Konfiguracja sterowników pikseli LED Velmo i Sarnik"
LangString SHORTCUT_DESCRIPTION ${LANG_RUSSIAN} "Настройка контроллеров пиксельных светодиодов Velmo и Sarnik"
LangString SHORTCUT_DESCRIPTION ${LANG_SIMPCHINESE} "设置 Velmo 和 Sarnik LED 像素控制器"
