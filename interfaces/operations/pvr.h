// Recording and playback.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Extras kFileNameMessages{
    .noRoomForRequest = "filename malloc failed!!",
    .noRoomForReply = "filename malloc failed!!",
};

constexpr Extras kMetadataMessages{
    .noRoomForRequest = "filename malloc failed!!",
    .noRoomForReply = "metadata malloc failed!!",
};

constexpr Extras kNameOfFileMessages{
    .noRoomForRequest = "filename malloc failed!!",
    .noRoomForReply = "malloc failed!!",
};

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kPvrOperations[] = {
    OPERATION(PVR_INIT, PVR_Init),
    OPERATION(PVR_DE_INIT, PVR_DeInit),
    OPERATION(PVR_IS_KELVO_PVR_FILE, PVR_IsKelvoPVRFile)
        .request(name(2))
        .receiveTrace("Receive PVR_IsKelvoPVRFIle\n")
        .with(kFileNameMessages),
    OPERATION(PVR_GET_METADATA, PVR_GetMetadata)
        .request(name(1), word(3))
        .reply(block(2).sizedBy(3), result)
        .with(kMetadataMessages),
    OPERATION(IS_RECORDING, IsRecording).sendTrace(kSilent).receiveTrace("Receive PVR_Init\n"),
    OPERATION(PVR_ISPLAYBACKING, IsPlaybacking).receiveTrace("Receive PVR_ISPLAYBACKING\n"),
    OPERATION(PVR_ISROVI_LAUNCHED, GetIsRoviLaunched).receiveTrace("Receive PVR_ISROVI_LAUNCHED\n"),
    OPERATION(GET_EPG_STATUS, GetEPGStatus).receiveTrace("Receive GET_EPG_STATUS\n"),
    OPERATION(IS_TIMESHIFT_RECORDING, IsTimeshiftRecording).sendTrace(kSilent).receiveTrace("Receive PVR_Init\n"),
    OPERATION(IS_ALWAYS_TIMESHIFT_RECORDING, IsAlwaysTimeshiftRecording)
        .sendTrace(kSilent)
        .receiveTrace("Receive PVR_Init\n"),
    OPERATION(PVR_GET_PLAYBACK_TIME, GetCurPlaybackTimeInSec).receiveTrace("Receive PVR_GET_PLAYBACK_TIME\n"),
    OPERATION(PVR_SET_PLAYBACK_TIME, SetCurPlaybackTimeInSec).receiveTrace("Receive PVR_SET_PLAYBACK_TIME\n"),
    OPERATION(PVR_GET_USB_DEVICE_NUM, GetUSBDeviceNumber).receiveTrace("Receive PVR_GET_USB_DEVICE_NUM\n"),
    OPERATION(PVR_GET_USB_PARTITION_NUM_BY_INDEX, GetUSBPartitionNumberByDevice)
        .receiveTrace("Receive PVR_GET_USB_PARTITION_NUM_BY_INDEX\n"),
    OPERATION(PVR_GET_RECORDING_INDEX, GetCurRecordingDeviceIndex).receiveTrace("Receive PVR_GET_RECORDING_INDEX\n"),
    OPERATION(PVR_SET_RECORDING_INDEX, SetCurRecordingDeviceIndex).receiveTrace("Receive PVR_SET_RECORDING_INDEX\n"),
    OPERATION(GET_CUR_PLAYING_PROGRAM_STATUS, GetCurPlayingProgramStatus)
        .request(name(1))
        .receiveTrace("Receive PVR_GetMetadata\n")
        .with(kFileNameMessages),
    OPERATION(PVR_GET_PLAYBACK_FILE_NAME, GetCurPlaybackingFileName)
        .request(word(2))
        .reply(block(1).sizedBy(2), result)
        .receiveTrace("Receive PVR_GET_PLAYBACK_FILE_NAME\n")
        .with(kFileNameMessages),
    OPERATION(PVR_GET_SERVICE_NAME, GetFileServiceName)
        .request(name(1), word(3))
        .reply(block(2).sizedBy(3), result)
        .receiveTrace("Receive PVR_GET_SERVICE_NAME\n")
        .with(kNameOfFileMessages),
    OPERATION(PVR_GET_EVENT_NAME, GetFileEventName)
        .request(name(1), word(3))
        .reply(block(2).sizedBy(3), result)
        .receiveTrace("Receive PVR_GET_EVENT_NAME\n")
        .with(kNameOfFileMessages),
    OPERATION(ENTER_TSB_PLACE, EnterTSBPlace).request(record(1)),
};

}  // namespace qxapi
