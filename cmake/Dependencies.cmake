# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2
    freetype2 raqm harfbuzz libunibreak fontconfig
    sqlite3 libcurl zlib libzip libcrypto fmt)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PackLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fluidsynth sndfile ogg)
find_library(JSONNET_LIBRARY jsonnet REQUIRED)
find_file(QUESSEL_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
