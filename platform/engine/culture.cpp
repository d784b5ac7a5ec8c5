/*
 * Builds the invariant and United States cultures from one set of English names and separators, so
 * that they differ only in name and patterns. The two are constants made on first use; the device
 * culture is a separate object that SetDevice overwrites.
 */
#include "platform/engine/culture.h"

#include <utility>

namespace platform {

namespace {

struct Patterns {
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  const char* fullDateTime;
  const char* monthDay;
  const char* yearMonth;
};

// Built in one initialisation rather than by assignments, which GCC 12 misreads at -O3 (-Wrestrict).
Culture MakeEnglish(const char* name, const Patterns& p) {
  // Designated initialisers have to follow the order in which Culture declares its fields.
  return Culture{
      .name = name,
      .decimalSeparator = ".",
      .groupSeparator = ",",
      .dateSeparator = "/",
      .timeSeparator = ":",
      .amDesignator = "AM",
      .pmDesignator = "PM",
      .shortDatePattern = p.shortDate,
      .longDatePattern = p.longDate,
      .shortTimePattern = p.shortTime,
      .longTimePattern = p.longTime,
      .fullDateTimePattern = p.fullDateTime,
      .monthDayPattern = p.monthDay,
      .yearMonthPattern = p.yearMonth,
      .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      .abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                     "October", "November", "December"},
      .abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                "Dec"},
  };
}

Culture MakeInvariant() {
  // Padded fields and a 24-hour clock: 5 March 2026, 14:07 reads 03/05/2026 and 14:07, where the
  // United States patterns give 3/5/2026 and 2:07 PM.
  return MakeEnglish("", Patterns{"MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss",
                                  "dddd, dd MMMM yyyy HH:mm:ss", "MMMM dd", "yyyy MMMM"});
}

Culture MakeEnglishUnitedStates() {
  return MakeEnglish("en-US", Patterns{"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt",
                                       "dddd, MMMM d, yyyy h:mm:ss tt", "MMMM d", "MMMM yyyy"});
}

Culture& DeviceCulture() {
  // Its own copy, so setting the device culture leaves EnglishUnitedStates() as it was.
  static Culture device = MakeEnglishUnitedStates();
  return device;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant = MakeInvariant();
  return invariant;
}

const Culture& Culture::EnglishUnitedStates() {
  static const Culture culture = MakeEnglishUnitedStates();
  return culture;
}

const Culture& Culture::Device() {
  return DeviceCulture();
}

void Culture::SetDevice(Culture culture) {
  // Assigned in place: a reference obtained earlier from Device() now shows the new culture.
  DeviceCulture() = std::move(culture);
}

}  // namespace platform
