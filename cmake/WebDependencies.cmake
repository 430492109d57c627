# The libraries of the web build: built for WebAssembly by web/deps/build into
# BRIMFROST_WEB_DEPS (include/, lib/), under the same target names the desktop's packages give.
set(BRIMFROST_WEB_DEPS "" CACHE PATH "The web build's libraries (web/deps/build's prefix)")
if(NOT EXISTS "${BRIMFROST_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${BRIMFROST_WEB_DEPS}': run web/deps/build (scripts/web does)")
endif()

function(brimfrost_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libraries)
  foreach(name IN LISTS ARGN)
    list(APPEND libraries "${BRIMFROST_WEB_DEPS}/lib/${name}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}"
    INTERFACE_INCLUDE_DIRECTORIES "${BRIMFROST_WEB_DEPS}/include")
endfunction()

brimfrost_web_library(PkgConfig::SDL2 libSDL2.a)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${BRIMFROST_WEB_DEPS}/include/SDL2")
brimfrost_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
brimfrost_web_library(PkgConfig::FREETYPE libfreetype.a)
set_property(TARGET PkgConfig::FREETYPE APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${BRIMFROST_WEB_DEPS}/include/freetype2")
brimfrost_web_library(PkgConfig::PNG libpng16.a libz.a)
brimfrost_web_library(PkgConfig::SQLITE libsqlite3.a)
brimfrost_web_library(PkgConfig::PUGIXML libpugixml.a)
set(CHIPMUNK_LIBRARY "${BRIMFROST_WEB_DEPS}/lib/libchipmunk.a")
set(CHIPMUNK_INCLUDE_DIR "${BRIMFROST_WEB_DEPS}/include")
set(RAPIDJSON_INCLUDE_DIR "${BRIMFROST_WEB_DEPS}/include")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The bridges are compiled against the JDK's jni.h (a header of types and a function table): in
# the browser their calls reach the page's host through stage/backend/web's VM.
find_path(BRIMFROST_JNI_INCLUDE jni.h PATHS /usr/lib/jvm/default-java/include /usr/lib/jvm/java-17-openjdk-amd64/include
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(JNI_INCLUDE_DIRS "${BRIMFROST_JNI_INCLUDE}" "${BRIMFROST_JNI_INCLUDE}/linux")
