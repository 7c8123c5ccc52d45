# The web build's libraries under the names the desktop build gives them: emscripten's own
# (OpenAL on Web Audio, WebGL 2, HTML5 events, fetch, IndexedDB), Debian's header-only ones, and
# Bullet, Box2D and SQLite that scripts/build-web-deps.sh builds from Debian's sources.
set(VINDRA_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix)
foreach(lib BulletDynamics BulletCollision LinearMath box2d sqlite3)
  if(NOT EXISTS ${VINDRA_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "The web build needs ${lib} built for the web: run scripts/build-web-deps.sh")
  endif()
endforeach()

# Debian's header-only libraries, seen through links of their own folders so that no other host
# header comes before emscripten's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir glm nlohmann stb)
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

function(vindra_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${L_INCLUDES})
  target_link_libraries(${name} INTERFACE ${L_LIBS})
  target_link_options(${name} INTERFACE ${L_LINK})
endfunction()

vindra_web_library(glm::glm INCLUDES ${host_headers})
vindra_web_library(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
vindra_web_library(PkgConfig::STB INCLUDES ${host_headers}/stb)
vindra_web_library(PkgConfig::BULLET INCLUDES ${VINDRA_WEB_DEPS}/include/bullet
                   LIBS ${VINDRA_WEB_DEPS}/lib/libBulletDynamics.a ${VINDRA_WEB_DEPS}/lib/libBulletCollision.a
                        ${VINDRA_WEB_DEPS}/lib/libLinearMath.a)
vindra_web_library(PkgConfig::BOX2D INCLUDES ${VINDRA_WEB_DEPS}/include LIBS ${VINDRA_WEB_DEPS}/lib/libbox2d.a)
vindra_web_library(PkgConfig::SQLITE3 INCLUDES ${VINDRA_WEB_DEPS}/include LIBS ${VINDRA_WEB_DEPS}/lib/libsqlite3.a)
vindra_web_library(PkgConfig::OPENAL LINK -lopenal)
# One thread: the page needs no shared memory, which browsers give only to cross-origin-isolated
# pages on https, so it plays from a plain http server on the local network.
vindra_web_library(Threads::Threads)
# Only the desktop's sources use these.
foreach(name SDL2 EPOXY EGL PNG CURL)
  vindra_web_library(PkgConfig::${name})
endforeach()

# Exceptions are caught where the code expects them (a malformed stored record); the font is
# built into the module; floating-point <charconv>, which this libc++ lacks, comes from us.
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/engine/core/web/CharConvFloat.h")
# This libc++ has the experimental coroutines only, given the standard's names (engine/core/Coroutines.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
set(VINDRA_FONT_PATH "/fonts/DejaVuSans.ttf")
set(VINDRA_BOLD_FONT_PATH "/fonts/DejaVuSans-Bold.ttf")
set(VINDRA_HOST_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
set(VINDRA_HOST_BOLD_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
