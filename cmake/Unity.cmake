# Unity builds (VANTREL_UNITY, on in the ci preset): a target's sources are compiled a batch at a
# time as one file, so the headers and the templates they instantiate are compiled once per batch
# instead of once per file. The other presets keep one file per unit, which is quicker to rebuild
# after an edit and still shows a file that forgets an include.
option(VANTREL_UNITY "Compile the sources of each target in batches (unity build)" OFF)
if(VANTREL_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  # Large enough that nearly every target is one batch (the fewest compiler runs on a 2-core
  # machine), bounded so that a growing target does not become one huge file.
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Files whose file-local helpers clash with another file's of the same target compile on their
# own; a test target with such clashes stays out as a whole. Called once every target exists.
function(vantrel_unity_exceptions)
  if(NOT VANTREL_UNITY)
    return()
  endif()
  set(alone
      src/platform/physics/rigidbody.cpp  # Finite(), as in primitive_colliders.cpp
      src/platform/render/gl_renderer.cpp  # its State holds file-local types
      src/scene/game_scenes.cpp)  # kInk, as in collect_scene.cpp
  foreach(file IN LISTS alone)
    get_filename_component(dir "${file}" DIRECTORY)
    set_source_files_properties("${CMAKE_SOURCE_DIR}/${file}" DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}"
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  if(TARGET collect_test)
    set_target_properties(collect_test PROPERTIES UNITY_BUILD OFF)  # Read() in three files
  endif()
endfunction()
