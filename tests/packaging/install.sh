#!/usr/bin/env bash
# Tries an installed copy as its users would. Usage: install.sh BUILD_FOLDER
set -euo pipefail

source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
strict=(-pedantic -Wall -Wextra -Werror)

cmake --install "$1" --prefix "$work/first"
mv "$work/first" "$work/moved"
prefix=$work/moved
readelf --dynamic "$prefix/lib/libQXApi.so" | grep 'SONAME.*libQXApi\.so\.1'

echo "Each header compiles on its own; those of the C interface also as C99, without the platform's."
read -ra cflags < <(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags qxapi)
find "$prefix/include" -name '*.h' -print0 | xargs -0 -n1 c++ -std=c++14 "${strict[@]}" "${cflags[@]}" -fsyntax-only -xc++ /dev/null -include
for header in "$prefix"/include/QXApi/{QXApiInterface.h,qxapi/*.h}; do
    cc -std=c99 "${strict[@]}" -Wstrict-prototypes -I"$prefix/include/QXApi" -fsyntax-only -xc /dev/null -include "$header"
done

echo "The flags of pkg-config suffice for a service."
read -ra libs < <(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --libs qxapi)
c++ -std=c++20 "${cflags[@]}" "$source"/platform/tvservice/*.cpp "${libs[@]}" -o "$work/service"

echo "The examples build and run."
"$source/examples/run" "$prefix" "$work/examples"

echo "The library builds against a platform from outside, and the examples run with it."
cmake -S "$source" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF -DQXAPI_PLATFORM="$prefix"
cmake --build "$work/build"
cmake --install "$work/build" --prefix "$work/outside"
[[ ! -e $work/outside/lib/libkdroid.so && ! -e $work/outside/include/kdroid ]]
PATH=$prefix/bin:$PATH LD_LIBRARY_PATH=$work/outside/lib:$prefix/lib "$source/examples/run" "$work/outside" "$work/more-examples"
