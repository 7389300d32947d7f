#pragma once

/** How often this process has asked for heap memory. Linking this replaces malloc, so it is not for sanitizers. */
long allocationCount();
