#pragma once

#include "engine/data/big_int.h"
#include "tables/source/table_row.h"

namespace cw {

class RowReader;

/// The base of every table. A table only says how to read one row; see `RowReader`.
class BaseInfo {
 public:
  struct BaseDataInfo {
    int key = 0;
  };

  /// A row of a level curve.
  struct UpgradeInfo : BaseDataInfo {
    BigInt price;
  };

  BaseInfo() = default;
  BaseInfo(const BaseInfo&) = delete;
  BaseInfo& operator=(const BaseInfo&) = delete;
  virtual ~BaseInfo() = default;

  /// Adds the rows to those already held. A bad cell is logged and fails the table, but the rest
  /// is still read, so that one run shows every mistake.
  virtual bool Parsing(const TableRows& rows);
  virtual void ClearDatas() = 0;

  bool IsParsingSucceed() const { return isParsingSucceed; }

 private:
  virtual void BeginParsing(const TableRows& /*rows*/) {}
  virtual void ParseRow(RowReader& row) = 0;
  virtual void EndParsing() {}

  bool isParsingSucceed = false;
};

}  // namespace cw
