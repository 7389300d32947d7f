/* Sets and reads the volume, writes and reads the EEPROM, and receives a notification. */
#include <QXApiInterface.h>
#include <semaphore.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

void startBinderThreads(void); /* in binder_threads.cpp */

static sem_t signalChanged;

static void onSignalChange(unsigned char state) {
    (void)state;
    sem_post(&signalChanged); /* We are on a binder thread here. */
}

static void check(bool succeeded, const char* step) {
    printf("%s: %s\n", succeeded ? "ok" : "FAILED", step);
    if (!succeeded) exit(EXIT_FAILURE);
}

int main(void) {
    int volume = 0;
    check(QXApi_SetAudioVolume(30) == 0, "set the volume to 30");
    check(QXApi_GetAudioVolume(&volume) == 0 && volume == 30, "read it back");

    const unsigned char serial[] = "SN-0042";
    unsigned char stored[sizeof serial];
    check(QXApi_WriteEeprom(16, sizeof serial, serial) == 0, "wrote a serial number to the EEPROM");
    check(QXApi_ReadEeprom(16, sizeof stored, stored) == 0 && memcmp(stored, serial, sizeof serial) == 0,
          "read it back");

    sem_init(&signalChanged, 0, 0);
    QXApi_RegCBSignalChange(onSignalChange);
    startBinderThreads();
    check(TVApi_SourceSelect(2) == 0, "selected source 2");
    const struct timespec deadline = {time(NULL) + 10, 0};
    check(sem_timedwait(&signalChanged, &deadline) == 0, "was told that the signal changed");
    return EXIT_SUCCESS;
}
