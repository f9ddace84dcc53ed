# The languages the program is translated into, as the names of their .ts files end (QLocale's names), and
# how lupdate writes those files: without source locations, so that moving code does not change them. The
# settings core, which has no Qt, marks its texts with MESSAGE_TEXT (settings/Message.cpp).
set(parvenix_languages de fr es pt_BR pl ru zh_CN)
set(parvenix_ts_files)
foreach(language IN LISTS parvenix_languages)
    list(APPEND parvenix_ts_files ${CMAKE_CURRENT_LIST_DIR}/parvenix_${language}.ts)
endforeach()
set(parvenix_lupdate_options -locations none -no-ui-lines -tr-function-alias QT_TRANSLATE_NOOP+=MESSAGE_TEXT
    -silent)
