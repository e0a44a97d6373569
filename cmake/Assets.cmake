find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

# The bake knows by itself what has changed, so it runs with every build.
add_custom_target(bake ALL
  COMMAND Python3::Interpreter -B tools/bake --out ${BAKED_ASSETS} --layout-checker $<TARGET_FILE:check_layouts>
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the assets"
  USES_TERMINAL)
add_dependencies(bake check_layouts)
