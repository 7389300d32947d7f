// Picture settings, backlight and video mute.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kPictureOperations[] = {
    OPERATION(GET_PIC_MODE, GetPicMode).receiveTrace("Receive GetPictureMode\n"),
    OPERATION(SET_PIC_MODE, SetPicMode).receiveTrace("Receive SetPictureMode\n"),
    OPERATION(GET_BRIGHTNESS, GetBrightness),
    OPERATION(SET_BRIGHTNESS, SetBrightness),
    OPERATION(GET_CONTRAST, GetContrast),
    OPERATION(SET_CONTRAST, SetContrast),
    OPERATION(GET_COLOR, GetColor),
    OPERATION(SET_COLOR, SetColor),
    OPERATION(GET_TINE, GetTine),
    OPERATION(SET_TINE, SetTine),
    OPERATION(GET_SHARPNESS, GetSharpness),
    OPERATION(SET_SHARPNESS, SetSharpness),
    OPERATION(GET_COLOR_TEMPERATURE, GetColorTemperature),
    OPERATION(SET_COLOR_TEMPERATURE, SetColorTemperature),
    OPERATION(GET_USER_TEMPERATURE, GetUserTemperature),
    OPERATION(SET_USER_TEMPERATURE, SetUserTemperature),
    OPERATION(GET_NOISE_REDUCTION, GetNoiseReduction),
    OPERATION(SET_NOISE_REDUCTION, SetNoiseReduction),
    OPERATION(GET_ASPECT_RATIO, GetAspectRatio),
    OPERATION(SET_ASPECT_RATIO, SetAspectRatio),
    OPERATION(SET_NEXT_ASPECT_RATIO, SetNextAspectRatio),
    OPERATION(SET_DEFAULT_USER_SETTING, SetDefaultUserSetting),
    OPERATION(GET_BACKLIGHT_ONOFF, GetBacklightOnoff),
    OPERATION(SET_BACKLIGHT_ONOFF, SetBacklightOnoff),
    OPERATION(GET_BACKLIGHT_PWM, GetBacklightPWM),
    OPERATION(SET_BACKLIGHT_PWM, SetBacklightPWM),
    OPERATION(GET_ENVIRONMENT_SENSOR, GetEnvironmentSensor),
    OPERATION(GET_VIDEO_MUTE, GetVideoMute),
    OPERATION(SET_VIDEO_MUTE, SetVideoMute),
};

}  // namespace qxapi
