#include <binder/IServiceManager.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "objects.h"

using namespace android;

namespace {

status_t tryToPublish(const std::string& name) {
    return defaultServiceManager()->addService(String16(name.c_str()), makeEcho());
}

ISOLATED_TEST(ServiceManager, CrashedServiceIsUnpublishedUntilItsSuccessorComes) {
    EXPECT_EQ(lookUp("echo"), nullptr);
    startService("echo", makeEcho).kill();
    EXPECT_EQ(lookUp("echo"), nullptr);
    const Process successor = startService("echo", makeEcho);
    EXPECT_TRUE(echoes(*lookUp("echo"), "here"));
}

ISOLATED_TEST(ServiceManager, OwnServiceIsTheLocalObject) {
    const sp<IBinder> echo = makeEcho();
    publish("echo", echo);
    EXPECT_EQ(lookUp("echo"), echo);
}

ISOLATED_TEST(ServiceManager, NameCannotLeaveTheFolder) {
    publish("outside", makeEcho());
    const std::string outside = runtimePath("outside");
    setenv("KDROID_RUNTIME_DIR", runtimePath("inner").c_str(), 1);
    for (const std::string& name :
         std::vector<std::string>{"../outside", outside, "..", ".", "", std::string(200, 'x')}) {
        EXPECT_EQ(lookUp(name.c_str()), nullptr) << name;
        EXPECT_EQ(tryToPublish(name), BAD_VALUE) << name;
    }
    EXPECT_EQ(std::filesystem::status(runtimePath()).permissions(), std::filesystem::perms::owner_all);
}

ISOLATED_TEST(ServiceManager, FolderThatOthersControlIsRefused) {
    publish("echo", makeEcho());
    ASSERT_EQ(chmod(runtimePath().c_str(), 0777), 0);
    EXPECT_EQ(lookUp("echo"), nullptr);
    EXPECT_EQ(tryToPublish("other"), PERMISSION_DENIED);

    // Only root can give a folder away, and anyone else finds the root folder owned by another.
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(runtimePath().c_str(), 0700), 0);
        ASSERT_EQ(chown(runtimePath().c_str(), 65534, 65534), 0);
    } else {
        setenv("KDROID_RUNTIME_DIR", "/", 1);
    }
    EXPECT_EQ(lookUp("echo"), nullptr);
    EXPECT_EQ(tryToPublish("other"), PERMISSION_DENIED);
}

}  // namespace
