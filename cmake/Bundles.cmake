# The bundles the content server hands out are packed at build time into
# TW_BUNDLE_DIR, one file per bundle folder, named as the game asks for it.
# A folder of bundle sources (each sub-folder one bundle) joins with
#   tw_bundle_sources(ROOT [DEPENDS file-or-target...])
# where DEPENDS names what makes a generated ROOT; a root in the source tree
# is watched file by file.
function(tw_bundle_sources root)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS")
  set_property(GLOBAL APPEND PROPERTY TW_BUNDLE_SOURCE_ROOTS ${root})
  if(ARG_DEPENDS)
    set_property(GLOBAL APPEND PROPERTY TW_BUNDLE_SOURCE_DEPENDS ${ARG_DEPENDS})
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    set_property(GLOBAL APPEND PROPERTY TW_BUNDLE_SOURCE_DEPENDS ${files})
  endif()
endfunction()

# Called once, after every tw_bundle_sources.
function(tw_pack_bundles)
  get_property(roots GLOBAL PROPERTY TW_BUNDLE_SOURCE_ROOTS)
  get_property(depends GLOBAL PROPERTY TW_BUNDLE_SOURCE_DEPENDS)
  # Every run's stand-in content server serves them.
  tw_content_tool(TARGET packed_bundles TOOL tw_bundles FOLDER ${TW_BUNDLE_DIR} STAMP bundles.stamp
    ARGS ${TW_BUNDLE_DIR} ${roots}
    DEPENDS ${depends}
    COMMENT "Packing the bundles")
endfunction()
