#pragma once
// The module's screens the form audit opens, each by its class name and a maker.
#include <QtCore/QString>
#include <functional>
#include <vector>

class TForm;

struct FormFactory {
    const char* className;
    std::function<TForm*()> make;
};

// Per floor: the screens made with an owner only (or none), and those that need a screen
// or data source of their caller behind them.
std::vector<FormFactory> FormsBilling();
std::vector<FormFactory> FormsEdoc();
std::vector<FormFactory> FormsFinance();
std::vector<FormFactory> FormsFramework();
std::vector<FormFactory> FormsOrders();
std::vector<FormFactory> FormsPrinting();
std::vector<FormFactory> FormsPurchases();
std::vector<FormFactory> FormsServices();
std::vector<FormFactory> FormsShell();
std::vector<FormFactory> FormsShipping();

// Every one of them, in that order.
inline std::vector<FormFactory> FormsOfTheModule()
{
    std::vector<FormFactory> all;
    for (auto* area : {FormsBilling, FormsEdoc, FormsFinance, FormsFramework, FormsOrders, FormsPrinting, FormsPurchases,
                       FormsServices, FormsShell, FormsShipping})
        for (FormFactory& f : area()) all.push_back(std::move(f));
    return all;
}
