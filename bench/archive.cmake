# Benchmarks of the archive reader and the material loader (included by CMakeLists.txt).
zap_add_bench(bench_archive ${CMAKE_CURRENT_LIST_DIR}/bench_archive.cpp gapfill)
zap_add_bench(bench_material ${CMAKE_CURRENT_LIST_DIR}/bench_material.cpp gapfill)
