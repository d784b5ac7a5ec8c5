#pragma once
// A signal is delivered to the subscribers of its own type and of the base types and interfaces it
// declares. C++ cannot list a type's bases, so a signal that wants base delivery says so next to its
// definition (and each base may declare its own bases in turn):
//
//   struct GeneratorUsedSignal : IMergeGridSignal { ... };
//   template <> struct SignalBaseTypes<GeneratorUsedSignal> : SignalBases<IMergeGridSignal> {};
//
// A trait rather than a member alias, so a derived signal never silently inherits its parent's list.

namespace hollin {

template <class... Bases>
struct SignalBases {};

template <class Signal>
struct SignalBaseTypes : SignalBases<> {};

}  // namespace hollin
