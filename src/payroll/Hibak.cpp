#include "payroll/Hibak.h"

namespace payroll {

IsmeretlenJogcim::IsmeretlenJogcim(const std::string& kod)
    : SzamfejtesHiba("Nem létezik a jogcím! (" + kod + ")"), kod_(kod) {}

LepesHiba::LepesHiba(std::string torzsszam, std::string nev, std::string lepes, const std::string& ok)
    : SzamfejtesHiba("HIBA történt a számfejtés során!\rDolgozó: " + torzsszam + " " + nev +
                     "\rLépés: " + lepes + "\r" + ok),
      torzsszam_(std::move(torzsszam)), lepes_(std::move(lepes)), ok_(ok) {}

} // namespace payroll
