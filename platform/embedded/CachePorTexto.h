#pragma once
// Results that are a pure function of a statement's text (its translation, whether it is
// a block, a block's parse), made once per text. A text whose making throws is not kept
// and fails again each time; the table is emptied when it reaches its limit, so that
// generated texts cannot make it grow without end.
#include <QtCore/QHash>
#include <QtCore/QString>
#include <mutex>

template <class V>
class TCachePorTexto {
public:
    explicit TCachePorTexto(qsizetype maximo) : maximo_(maximo) {}

    template <class F>
    V Obtem(const QString& texto, F&& faz)
    {
        {
            const std::lock_guard<std::mutex> lock(guarda_);
            const auto it = feitos_.constFind(texto);
            if (it != feitos_.constEnd()) return it.value();
        }
        V valor = faz();
        const std::lock_guard<std::mutex> lock(guarda_);
        if (feitos_.size() >= maximo_) feitos_.clear();
        feitos_.insert(texto, valor);
        return valor;
    }

private:
    std::mutex guarda_;
    QHash<QString, V> feitos_;
    const qsizetype maximo_;
};
