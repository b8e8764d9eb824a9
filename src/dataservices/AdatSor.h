// A register row as column name -> value: how the data services read a company, an employee or a
// fund row when they need many of its fields by name. One home for the reading, so that a NULL, a
// missing column and a blank number read alike in every service.
#pragma once

#include "engine/Database.h"
#include "engine/Value.h"

#include <map>
#include <string>
#include <vector>

namespace dataservices {

using AdatSor = std::map<std::string, engine::Value>;

// The statement's current row.
AdatSor SorOlvas(const engine::Statement& st);
// The first row of a statement with its parameters; empty when it gives none.
AdatSor EgySor(engine::Database& db, const std::string& sql, const std::vector<engine::Value>& p = {});
// Every row of a statement.
std::vector<AdatSor> Sorok(engine::Database& db, const std::string& sql);

std::string SorSzoveg(const AdatSor& s, const std::string& mezo); // null or missing: ""
double SorSzam(const AdatSor& s, const std::string& mezo);        // null, missing or blank: 0

} // namespace dataservices
