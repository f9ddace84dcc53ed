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
# The sources whose texts are translated: the windows, and the settings core's table of its messages.
# A new file is found at the next configuration (also run by a script, where CONFIGURE_DEPENDS is refused).
if(CMAKE_SCRIPT_MODE_FILE)
    set(configure_depends)
else()
    set(configure_depends CONFIGURE_DEPENDS)
endif()
file(GLOB parvenix_translated_sources ${configure_depends} ${CMAKE_CURRENT_LIST_DIR}/../ui/*.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../ui/*.h ${CMAKE_CURRENT_LIST_DIR}/../ui/*.ui)
list(APPEND parvenix_translated_sources ${CMAKE_CURRENT_LIST_DIR}/../settings/Message.cpp)
