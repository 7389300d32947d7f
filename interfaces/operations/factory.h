// Factory options, customer data, SPI flash and EEPROM.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kFactoryOperations[] = {
    OPERATION(GET_FACTORY_OPTION, GetFactoryOption),
    OPERATION(SET_FACTORY_OPTION, SetFactoryOption),
    OPERATION(GET_CUSTOMER_DATA, GetCustomerData).request(text(1), text(2), word(3)).reply(block(4).sizedBy(3), result),
    OPERATION(SET_CUSTOMER_DATA, SetCustomerData).request(text(1), text(2), word(3), block(4).sizedBy(3)),
    OPERATION(GET_SPI_FLASH_INFO, GetSPIFlashInfo).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(READ_SPI_FLASH, ReadSPIFlash).request(word(1), word(2)).reply(block(3).sizedBy(2), result),
    OPERATION(WRITE_SPI_FLASH, WriteSPIFlash).request(word(1), word(2), block(3).sizedBy(2)),
    OPERATION(READ_EEPROM, ReadEeprom).request(word(1), word(2)).reply(block(3).sizedBy(2), result),
    OPERATION(WRITE_EEPROM, WriteEeprom).request(word(1), word(2), block(3).sizedBy(2)),
};

}  // namespace qxapi
