#pragma once
// PLATFORM_FOR_EACH(macro, context, a, b, ...) expands to macro(context, a) macro(context, b) ...
// The record and enum macros use it to list fields and members (up to 256 arguments).

#define PLATFORM_FOR_EACH(macro, context, ...) \
  __VA_OPT__(PLATFORM_FOR_EACH_EXPAND_(PLATFORM_FOR_EACH_STEP_(macro, context, __VA_ARGS__)))

#define PLATFORM_FOR_EACH_STEP_(macro, context, first, ...) \
  macro(context, first)                                     \
      __VA_OPT__(PLATFORM_FOR_EACH_AGAIN_ PLATFORM_FOR_EACH_PARENS_(macro, context, __VA_ARGS__))
#define PLATFORM_FOR_EACH_PARENS_ ()
#define PLATFORM_FOR_EACH_AGAIN_() PLATFORM_FOR_EACH_STEP_

// Each level rescans its argument four times; one rescan per argument, so 4^4 arguments at most.
#define PLATFORM_FOR_EACH_EXPAND_(...) \
  PLATFORM_FOR_EACH_EXPAND4_(          \
      PLATFORM_FOR_EACH_EXPAND4_(PLATFORM_FOR_EACH_EXPAND4_(PLATFORM_FOR_EACH_EXPAND4_(__VA_ARGS__))))
#define PLATFORM_FOR_EACH_EXPAND4_(...) \
  PLATFORM_FOR_EACH_EXPAND3_(           \
      PLATFORM_FOR_EACH_EXPAND3_(PLATFORM_FOR_EACH_EXPAND3_(PLATFORM_FOR_EACH_EXPAND3_(__VA_ARGS__))))
#define PLATFORM_FOR_EACH_EXPAND3_(...) \
  PLATFORM_FOR_EACH_EXPAND2_(           \
      PLATFORM_FOR_EACH_EXPAND2_(PLATFORM_FOR_EACH_EXPAND2_(PLATFORM_FOR_EACH_EXPAND2_(__VA_ARGS__))))
#define PLATFORM_FOR_EACH_EXPAND2_(...) \
  PLATFORM_FOR_EACH_EXPAND1_(           \
      PLATFORM_FOR_EACH_EXPAND1_(PLATFORM_FOR_EACH_EXPAND1_(PLATFORM_FOR_EACH_EXPAND1_(__VA_ARGS__))))
#define PLATFORM_FOR_EACH_EXPAND1_(...) __VA_ARGS__
