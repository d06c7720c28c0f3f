// MNEMRA_ADDRESS_SANITIZER is 1 in a build checked by AddressSanitizer (GCC or Clang), else 0.
// Tests that cap the address space (RLIMIT_AS) skip themselves there: the sanitizer reserves
// terabytes of address space for its shadow memory, so any cap fails before the test begins.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define MNEMRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MNEMRA_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef MNEMRA_ADDRESS_SANITIZER
#define MNEMRA_ADDRESS_SANITIZER 0
#endif
