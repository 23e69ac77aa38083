# Sourced by scripts/fuzz.sh and scripts/fuzz-random.sh: builds the fuzz targets with clang
# in build-fuzz/ (or $VELORAST_FUZZ_BUILD_DIR) and says how each is run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzz_build=${VELORAST_FUZZ_BUILD_DIR:-$root/build-fuzz}
fuzz_targets=(rtf_reader_fuzz like_fuzz)

build_fuzz_targets() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORAST_FUZZ=ON -DVELORAST_HARDENING=OFF -DVELORAST_TESTS=OFF -DVELORAST_BENCHMARKS=OFF >/dev/null
  cmake --build "$fuzz_build" -j "$(nproc)" --target "${fuzz_targets[@]}"
  # The faces the targets lay text out in: those of the font packages that
  # scripts/install-deps.sh installs, and no other that the machine has, so that a face
  # installed later changes nothing; the system's rules for choosing among them.
  cat >"$fuzz_build/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/opentype/urw-base35</dir>
  <dir>/usr/share/fonts/opentype/ipaexfont-gothic</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$fuzz_build/fontconfig</cachedir>
</fontconfig>
CONF
}

# The seed corpus of a target.
fuzz_corpus() { echo "$root/fuzz/corpus/${1%_fuzz}"; }

# The command that runs a target, in the array fuzz_command, with the options every run
# shares: its dictionary, no leak checks (Qt keeps its caches to the end) and a memory
# limit; Qt's hashes seeded alike in every run, and the faces of fonts.conf alone. A
# failure exits 1, not libFuzzer's 77 (which would read as "skipped").
set_fuzz_command() {
  local target=$1
  fuzz_command=(env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0
                FONTCONFIG_FILE="$fuzz_build/fonts.conf" "$fuzz_build/bin/$target"
                -rss_limit_mb=2048 -detect_leaks=0 -error_exitcode=1)
  [ -f "$root/fuzz/${target%_fuzz}.dict" ] && fuzz_command+=(-dict="$root/fuzz/${target%_fuzz}.dict")
  return 0
}
