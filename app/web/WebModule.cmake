# The page's module and the page: build/web/ holds index.html, vindra.js and vindra.wasm.
set(web_out ${CMAKE_SOURCE_DIR}/build/web)
set(page ${CMAKE_CURRENT_SOURCE_DIR}/web)
set_target_properties(vindra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX ".js")
target_link_options(vindra PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]
  "SHELL:--pre-js ${page}/module.js"
  "SHELL:--embed-file ${VINDRA_HOST_FONT}@${VINDRA_FONT_PATH}"
  "SHELL:--embed-file ${VINDRA_HOST_BOLD_FONT}@${VINDRA_BOLD_FONT_PATH}")
set_property(TARGET vindra APPEND PROPERTY LINK_DEPENDS ${page}/module.js)
add_custom_command(TARGET vindra POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${web_out}/index.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_out}/Adc
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/vindra_android.json ${web_out}/Adc/vindra_android.json)
