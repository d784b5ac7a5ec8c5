/*
 * Builds a standalone condition set from wire text, parsing the records first and then creating
 * the members.
 */
#include "conditions/group_so_matcher_data.h"

#include <exception>

#include "conditions/matcher_serialization.h"

namespace hollin {

std::unique_ptr<GroupSOMatcherData> GroupSOMatcherData::FromJson(std::string_view json) {
  auto data = std::make_unique<GroupSOMatcherData>();
  std::vector<MatcherSerializationData> records;
  try {
    records = MatcherSerializationGroupData::ParseRecord(json, data->evaluationType);
  } catch (const std::exception&) {
    return nullptr;
  }
  // Outside the try block, so exceptions from creating members reach the caller instead of
  // becoming null.
  data->matchers = MatcherSerializationGroupData::Deserialize(records, 1);
  return data;
}

}  // namespace hollin
