#pragma once
// TCF_LiberacaoPreco ("Liberação de Preço"): the browse form of the price releases of one
// company (NORVA_VEN.LIBERACAO_PRECO) with its company choice, its grid and the command
// of the release spreadsheet; the behaviour is TF_LiberacaoPreco's.
#include "framework/bases/C_EntryGrid5.h"
#include <memory>

class TDBGrid;
class TDBLookupComboBox;
class TDataSource;
class TQuery;

class TCF_LiberacaoPreco : public TF_EntryGrid5 {
    NF_CLASS(TCF_LiberacaoPreco, TF_EntryGrid5)
public:
    explicit TCF_LiberacaoPreco(TComponent* owner = nullptr);
    ~TCF_LiberacaoPreco() override;

    TPanel* Panel1 = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;   // "Empresa"
    TDBGrid* DBGrid1 = nullptr;
    TPanel* Panel2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;              // "Planilha de Liberação"

    // The companies the user may reach; its current row is the list's company.
    std::unique_ptr<TQuery> Q_Empresa;
    std::unique_ptr<TDataSource> DS_Empresa;
    // The chosen company's sales parameters (tabela_preco_descentralizada is used).
    std::unique_ptr<TQuery> Q_Parametros;
    // The user's right to release outside the bands.
    std::unique_ptr<TQuery> Q_PermissaoUsuario;
};
