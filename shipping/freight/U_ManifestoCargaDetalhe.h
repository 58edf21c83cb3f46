#pragma once
// TF_ManifestoCargaDetalhe: "Manifesto Carga Detalhe", the editor of one cattle load
// manifest on TF_ManifestoCarga's Q_ManifestoCarga: its number, date, observation and
// freight bill, and the invoices it lists, loaded from the bill's invoice list.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>
#include <vector>

class TF_ManifestoCarga;
class TDataSource;
class TDBEdit;
class TDBDateEdit;
class TDBMemo;
class TDBGrid;
class TSpeedButton;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_ManifestoCargaDetalhe, TF_DetailGrid2)
public:
    explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga* manifestos);
    ~TF_ManifestoCargaDetalhe() override;

    QString notas;  // the bill's NOTAS_MANIFESTO last read
    TQuery Q_ManifestoCargaItem{kDataBase};  // :ID_MANIFESTO_CARGA
    TUpdateSQL Upd_ManifestoCargaItem;
    TQuery Q_Pesquisa{kDataBase};            // "/*FILTRO*/" takes the bill's invoices
    TQuery Q_Frete{kDataBase};               // :NUMERO_CTRC, :CODIGO_EMPRESA
    TDataSource* DS_ManifestoCarga = nullptr;
    TDataSource* DS_ManifestoCargaItem = nullptr;
    TDBEdit* ed_Numero = nullptr;         // "Número Manifesto"
    TDBDateEdit* ed_Emissao = nullptr;    // "Data Emissão"
    TDBMemo* m_Observacao = nullptr;      // "Observação"
    TDBEdit* ed_Frete = nullptr;          // "Frete CTRC"
    TSpeedButton* b_Frete = nullptr;      // the bills' look-up (also F3)
    TSpeedButton* b_CarregaNotas = nullptr; // loads the bill's invoices (also F8)
    TSpeedButton* b_Exclui = nullptr;     // "&Exclui"
    TDBGrid* DBGrid_Itens = nullptr;

    void FormShow(TObject* Sender) override;
    // A new manifest takes its number under the table's lock, inside the save.
    void Grava() override;
    void b_FreteClick(TObject* Sender);
    void ed_FreteExit(TObject* Sender);
    void b_CarregaNotasClick(TObject* Sender);
    void b_ExcluiClick(TObject* Sender);
    // The bill's look-up: the bills of the manifest's company, newest first.
    static QString SqlPesquisaFrete();
    // The invoice numbers of a NOTAS_MANIFESTO list; a part that is no whole number
    // makes the list malformed (ok false).
    static std::vector<double> NumerosDaLista(const QString& lista, bool& ok);

private:
    TF_ManifestoCarga& manifestos_;
    QString sql_pesquisa_;
    TQuery& Manifesto() const;
    double Empresa() const;
    // Reads the bill of the number in "Frete CTRC": its invoice list into `notas` and
    // its key into the manifest.
    void LeFrete();
    // Opens Q_Pesquisa for `notas`; false when the list is empty.
    bool AbreNotasFrete();
    void AbreItens();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

extern TFormSlot<TF_ManifestoCargaDetalhe> F_ManifestoCargaDetalhe;
