# The library, its CMake package and its pkg-config file. The installed tree may be moved as a whole.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QXApi)

install(TARGETS QXApi EXPORT QXApiTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QXApi)
install(EXPORT QXApiTargets NAMESPACE QXApi:: DESTINATION ${package_dir})

configure_file(cmake/QXApiConfig.cmake.in QXApiConfig.cmake @ONLY)
write_basic_package_version_file(QXApiConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QXApiConfig.cmake ${PROJECT_BINARY_DIR}/QXApiConfigVersion.cmake
    DESTINATION ${package_dir})

if(QXAPI_PLATFORM)
    install(FILES cmake/OutsidePlatform.cmake DESTINATION ${package_dir})
    set(platform_cflags "-I${KDROID_INCLUDE_DIR}")
    set(platform_libs "-L${QXAPI_PLATFORM}/lib")
else()
    set(platform_cflags "-I\${includedir}/kdroid")
    set(platform_libs "-Wl,-rpath,\${libdir}")
endif()
file(RELATIVE_PATH lib_to_include ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qxapi.pc.in qxapi.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qxapi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
