# Regenerates the packaged configuration archive, language pack, forbidden-word list and world map
# file (assets/) from their readable sources (assets-src/) whenever a source or a packer changes.
set(_cfg_src ${CMAKE_SOURCE_DIR}/assets-src/config)
set(_lang_src ${CMAKE_SOURCE_DIR}/assets-src/language)
set(_cfg_out ${CMAKE_SOURCE_DIR}/assets/config/config.cfg)
set(_lang_out ${CMAKE_SOURCE_DIR}/assets/language/zh_CN.zip)
file(GLOB_RECURSE _cfg_inputs CONFIGURE_DEPENDS ${_cfg_src}/*)
file(GLOB _lang_inputs CONFIGURE_DEPENDS ${_lang_src}/*.txt)
set(_badword_src ${_lang_src}/badword)
set(_badword_out ${CMAKE_SOURCE_DIR}/assets/language/badword.zip)
file(GLOB _badword_inputs CONFIGURE_DEPENDS ${_badword_src}/*.txt)
set(_map_src ${CMAKE_SOURCE_DIR}/assets-src/map/velmarch_01.txt)
set(_map_out ${CMAKE_SOURCE_DIR}/assets/config/velmarch_01.map)

add_custom_command(OUTPUT ${_cfg_out}
  COMMAND cfgpack ${_cfg_src} ${_cfg_out}
  DEPENDS cfgpack ${_cfg_inputs}
  COMMENT "Packing assets/config/config.cfg" VERBATIM)
add_custom_command(OUTPUT ${_lang_out}
  COMMAND langpack ${_lang_src} ${_lang_out}
  DEPENDS langpack ${_lang_inputs}
  COMMENT "Packing assets/language/zh_CN.zip" VERBATIM)
add_custom_command(OUTPUT ${_badword_out}
  COMMAND langpack ${_badword_src} ${_badword_out}
  DEPENDS langpack ${_badword_inputs}
  COMMENT "Packing assets/language/badword.zip" VERBATIM)
add_custom_command(OUTPUT ${_map_out}
  COMMAND mappack ${_map_src} ${_map_out}
  DEPENDS mappack ${_map_src}
  COMMENT "Packing assets/config/velmarch_01.map" VERBATIM)
add_custom_target(velmarch_assets ALL DEPENDS ${_cfg_out} ${_lang_out} ${_badword_out} ${_map_out})

# Test programs that read the packaged files run on fresh ones.
foreach(_suite game integration screens launcher)
  if(TARGET ${_suite}_tests)
    add_dependencies(${_suite}_tests velmarch_assets)
  endif()
endforeach()

# Game icons of the placeholder pictures: tools/iconrender draws the icons assets/bitmaps/icons.json
# names (from the npm icon set, with rsvg-convert) into assets/bitmaps/icons/, which is committed;
# it draws only what changed, so a checkout whose pictures are current needs neither tool.
find_program(VELMARCH_NODE node)
set(_icon_table ${CMAKE_SOURCE_DIR}/assets/bitmaps/icons.json)
set(_icon_stamp ${CMAKE_BINARY_DIR}/iconrender.stamp)
if(VELMARCH_NODE)
  add_custom_command(OUTPUT ${_icon_stamp}
    COMMAND ${VELMARCH_NODE} ${CMAKE_SOURCE_DIR}/tools/iconrender/render.js ${CMAKE_SOURCE_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${_icon_stamp}
    DEPENDS ${_icon_table} ${CMAKE_SOURCE_DIR}/tools/iconrender/render.js
    COMMENT "Rendering the game icons of assets/bitmaps/icons.json" VERBATIM)
  add_custom_target(velmarch_icons ALL DEPENDS ${_icon_stamp})
  add_dependencies(velmarch_assets velmarch_icons)
else()
  message(STATUS "node not found: the committed icon pictures in assets/bitmaps/icons are used as they are")
endif()
