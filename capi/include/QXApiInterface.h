/*
 * The C interface of libQXApi. Valid C99 and C++. These rules hold for every function unless its comment differs.
 *
 * Results
 *   A function returns the TV service's result, unchanged; the service defines it, and every value that travels. The
 *   library itself only ever answers TVAPI_FAIL (-100): when there is no connection, a pointer is NULL, a length is
 *   negative or too large, or the service does not answer in full. It then leaves all out-values as they were.
 *
 * Connecting
 *   No set-up is needed. The first call connects, and blocks for about a second if the service is not there. There is
 *   no second attempt: if that fails, or the service dies later, every call fails for the rest of the process. So does
 *   every call in a child that was forked after the connection was made.
 *
 * Threads
 *   Any function may be called from any thread. It blocks until the service has answered, without a time limit, and
 *   calls of different threads run in parallel. The library starts no thread; see <qxapi/notifications.h>.
 *
 * Pointers
 *   - `buffer` receives exactly `length` bytes, with no terminator added. `data` holds `length` bytes, and is only
 *     read. A length is at most 1 MiB.
 *   - `const char*` is a terminated text.
 *   - Any other pointer leads to one value or record of its type, which is read if const and written otherwise.
 *   - The library keeps no pointer after the call.
 *   - `long` and `unsigned long` carry 32 bits.
 *
 * Output
 *   Traces go to standard output, as far as QXApi_SetDebugLevel allows. A few functions print a line that contains
 *   "~~ " at every level.
 */
#pragma once

#include <qxapi/applications.h>
#include <qxapi/audio.h>
#include <qxapi/audio_decoder.h>
#include <qxapi/channel.h>
#include <qxapi/dtv.h>
#include <qxapi/epg.h>
#include <qxapi/factory.h>
#include <qxapi/geometry.h>
#include <qxapi/local.h>
#include <qxapi/network.h>
#include <qxapi/notifications.h>
#include <qxapi/picture.h>
#include <qxapi/picture_quality.h>
#include <qxapi/preferences.h>
#include <qxapi/pvr.h>
#include <qxapi/sound.h>
#include <qxapi/system.h>
#include <qxapi/tablet.h>
#include <qxapi/video_3d.h>
#include <qxapi/video_call.h>
