/* A stand-in for the memory pool of the TV's chip. It maps no memory. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Returns 1. */
uint32_t KvOS_MPool_Init(void);

/** Returns 1 after `KvOS_MPool_Init` and 0 before, and writes its arguments to the log. */
uint32_t KvOS_MPool_Mapping(uint8_t first, uint32_t second, uint32_t third, uint8_t fourth);

/** Where a MIPS32 processor sees the physical address uncached. */
uint32_t KvOS_MPool_PA2KSEG1(uint32_t address);

#ifdef __cplusplus
}
#endif
