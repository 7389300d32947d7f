# QXApi::kdroid for the platform under QXAPI_PLATFORM. Also installed, for the package that was built against it.
if(NOT TARGET QXApi::kdroid)
    set(only_there NO_CACHE NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_path(KDROID_INCLUDE_DIR binder/IBinder.h PATHS ${QXAPI_PLATFORM}/include PATH_SUFFIXES kdroid ${only_there})
    find_library(KDROID_LIBRARY kdroid PATHS ${QXAPI_PLATFORM}/lib ${only_there})

    add_library(QXApi::kdroid SHARED IMPORTED)
    set_target_properties(QXApi::kdroid PROPERTIES
        IMPORTED_LOCATION ${KDROID_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${KDROID_INCLUDE_DIR})
endif()
