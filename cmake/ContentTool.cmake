# Content made at build time by one of the project's tools:
#   tw_content_tool(TARGET name TOOL executable FOLDER dir STAMP file COMMENT text
#                   [ENV VAR=value...] [ARGS arg...] [DEPENDS file-or-target...])
# runs TOOL with ARGS into FOLDER and marks the run with FOLDER/STAMP, so it
# runs again when and only when the tool or one of DEPENDS changes. TARGET is
# built by default and before tw_app: whatever plays the game has its content.
function(tw_content_tool)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;TOOL;FOLDER;STAMP;COMMENT" "ENV;ARGS;DEPENDS")
  set(stamp ${ARG_FOLDER}/${ARG_STAMP})
  set(run $<TARGET_FILE:${ARG_TOOL}> ${ARG_ARGS})
  if(ARG_ENV)
    set(run ${CMAKE_COMMAND} -E env ${ARG_ENV} ${run})
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${run}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_TOOL} ${ARG_DEPENDS}
    COMMENT "${ARG_COMMENT}")
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${stamp})
  add_dependencies(tw_app ${ARG_TARGET})
endfunction()
