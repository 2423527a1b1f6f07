#pragma once

namespace Testing {

// What the IP location service answers for a device in Sorocaba.
inline constexpr const char* SorocabaIpAnswer =
    R"({"city":"Sorocaba","regionName":"São Paulo","country":"Brazil"})";

// What the geocoding service answers for a position in Campinas: the three address parts the
// app reads, nothing else.
inline constexpr const char* CampinasGeocodeAnswer =
    "<GeocodeResponse><result>"
    "<address_component><long_name>Campinas</long_name><type>administrative_area_level_2</type></"
    "address_component>"
    "<address_component><long_name>São "
    "Paulo</long_name><type>administrative_area_level_1</type></address_component>"
    "<address_component><long_name>Brasil</long_name><type>country</type></address_component>"
    "</result></GeocodeResponse>";

} // namespace Testing
