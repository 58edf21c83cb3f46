#pragma once
// TF_ManifestoCarga: "Emissão de Manifesto Carga ", the cattle load manifests of a
// company by situation. The freight-bill browser creates it without showing it, only
// to insert a new manifest of its current bill through it: the manifest query, its
// insert and post events and the new-record command that opens the editor live here.
// The printed form of a bill's manifests (51 lines of 170 columns) is written here too.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>

class TDataSet;
class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TCheckBox;

class TF_ManifestoCarga : public TF_EntryGrid2 {
    NF_CLASS(TF_ManifestoCarga, TF_EntryGrid2)
public:
    explicit TF_ManifestoCarga(TComponent* owner = nullptr);
    ~TF_ManifestoCarga() override;

    bool frete = false;  // the new manifest takes the freight browser's current bill
    TQuery Q_ManifestoCarga{kDataBase};  // :CODIGO_EMPRESA, :Geradas, :Impressos, :Cancelados
    TUpdateSQL Upd_ManifestoCarga;
    TQuery Q_Empresa{kDataBase};
    TDataSource* DS_ManifestoCarga = nullptr;
    TDataSource* DS_Empresa = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;  // the company
    TCheckBox* cbGeradas = nullptr;
    TCheckBox* cbImpressos = nullptr;
    TCheckBox* cbCancelados = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    double EmpresaEscolhida() const;
    // Reopens the manifests of the chosen company and situations.
    void AbreManifestos();
    void B_NovoClick(TObject* Sender) override;
    void Q_ManifestoCargaNewRecord();
    void Q_ManifestoCargaBeforePost();
};

extern TFormSlot<TF_ManifestoCarga> F_ManifestoCarga;

namespace ManifestoCarga {

// The form: rows on lines 9 to 41 (33 to a page); the foot on line 45.
constexpr int kPrimeiraLinha = 9;
constexpr int kUltimaLinha = 41;
constexpr int kLinhaRodape = 45;

// Sets the printer for the manifest form: 51 lines of 170 columns, 20 characters per
// inch, previewed without its print button, LPT1, one copy.
void PreparaImpressora(TRDprint& rd);
// Writes every row of `relatorio` (the items of a bill's manifests) on the open printer:
// a head before the first row of each page, a foot when a page is full and after the
// last row. `cidade` is the freight browser's company's city; `hoje` dates the form.
void ImprimeManifestos(TRDprint& rd, TDataSet& relatorio, const QString& cidade, TDateTime hoje);

} // namespace ManifestoCarga
