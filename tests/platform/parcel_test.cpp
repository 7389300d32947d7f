#include "tests/support/testing.h"

using namespace android;
using namespace std::string_literals;

namespace {

TEST(Parcel, PadsItemsWithZerosAlsoWhenItGrows) {
    Parcel parcel;
    const Bytes large(1001, 'x');
    parcel.write("abcde", 5);
    parcel.writeCString("four");
    parcel.write(large.data(), large.size());
    parcel.writeInt32(-2);
    EXPECT_EQ(restOf(parcel), "abcde\0\0\0four\0\0\0\0"s + large + "\0\0\0\xFE\xFF\xFF\xFF"s);
}

TEST(Parcel, ReadPastTheEndFailsAndCopiesNothing) {
    Parcel parcel;
    parcel.write("abcd", 4);
    char buffer[] = "#####";
    for (const size_t length : {size_t{5}, SIZE_MAX, SIZE_MAX - 2}) EXPECT_NE(parcel.read(buffer, length), NO_ERROR);
    EXPECT_STREQ(buffer, "#####");
    EXPECT_EQ(parcel.readCString(), nullptr);
    EXPECT_EQ(parcel.readStrongBinder(), nullptr) << "the word names no object";
    EXPECT_EQ(parcel.dataAvail(), 0U);
    EXPECT_EQ(parcel.readInt32(), 0);
    EXPECT_EQ(parcel.readCString(), nullptr);
}

TEST(Parcel, RefusesALengthThatCouldOverflow) {
    Parcel parcel;
    parcel.writeInt32(1);
    for (const size_t length : {SIZE_MAX, SIZE_MAX - 2, SIZE_MAX - 4}) EXPECT_NE(parcel.write("", length), NO_ERROR);
    EXPECT_EQ(parcel.dataAvail(), 4U);
}

TEST(Parcel, LocalTransactionIsReadFromTheStartEachTime) {
    const sp<IBinder> doubler = new ScriptedBinder(
        [](uint32_t, const Parcel& data, Parcel& reply) { return reply.writeInt32(2 * data.readInt32()); });
    Parcel request;
    Parcel reply;
    request.writeInt32(21);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(doubler->transact(1, request, &reply), NO_ERROR);
        EXPECT_EQ(restOf(reply), words({42}));
    }
    EXPECT_EQ(doubler->transact(1, request, nullptr), NO_ERROR);
    EXPECT_EQ(doubler->transact(1, request, &reply, 1), INVALID_OPERATION) << "there are no one-way calls";
}

TEST(References, WeakOneIsSafeInAndAfterTheDestructor) {
    struct Object : RefBase {
        explicit Object(wp<Object>& lastWill) : will(lastWill) {}
        ~Object() override {
            will = this;
            EXPECT_EQ(will.promote(), nullptr);
        }
        wp<Object>& will;
    };
    wp<Object> takenInDestructor;
    sp<Object> object = new Object(takenInDestructor);
    const wp<Object> weak = object;
    EXPECT_EQ(weak.promote(), object);
    object.clear();
    EXPECT_EQ(weak.promote(), nullptr);
    EXPECT_EQ(takenInDestructor, weak);
}

}  // namespace
