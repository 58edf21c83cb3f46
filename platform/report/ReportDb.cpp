// Platform datasets as report sources and spreadsheet exports of a dataset.
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportDb.h"
#include "platform/report/Report.h"
#include "platform/report/Spreadsheet.h"

namespace {
// Forwards to the dataset itself, so reading through the source moves the dataset's own cursor.
// The pointer is not owned: the dataset must outlive the source.
class TRpDataSetSource : public TRpDataSource {
public:
    explicit TRpDataSetSource(TDataSet* ds) : ds_(ds) {}
    void First() override { ds_->First(); }
    void Next() override { ds_->Next(); }
    // A closed dataset counts as finished, so a loop that tests Eof first runs zero times.
    bool Eof() const override { return !ds_->Active() || ds_->Eof(); }
    bool HasField(const QString& campo) const override { return ds_->FindField(campo) != nullptr; }
    Variant Value(const QString& campo) const override
    {
        TField* f = ds_->FindField(campo);
        if (!f) throw EReportError(QStringLiteral("Campo '%1' não encontrado em %2.").arg(campo, ds_->Name()));
        return f->Value();
    }
    QString DisplayText(const QString& campo) const override
    {
        TField* f = ds_->FindField(campo);
        if (!f) throw EReportError(QStringLiteral("Campo '%1' não encontrado em %2.").arg(campo, ds_->Name()));
        return f->DisplayText();
    }

private:
    TDataSet* ds_;
};
} // namespace

std::shared_ptr<TRpDataSource> RpDataSet(TDataSet* ds)
{
    // A null dataset gives a null source, which the caller has to test for.
    if (!ds) return nullptr;
    return std::make_shared<TRpDataSetSource>(ds);
}

void ExportaDataSetXlsx(TDataSet& ds, const QString& caminho, const QString& nomePlanilha)
{
    TPlanilhaXlsx x(caminho);
    x.AdicionaPlanilha(nomePlanilha);
    const int n = ds.FieldCount();
    for (int c = 0; c < n; ++c) {
        // Fields are numbered from 1 and sheet columns from 0, so field 1 fills column 0.
        TField& f = ds.FieldByNumber(c + 1);
        x.Texto(0, c, f.DisplayLabel(), true);
    }
    int linha = 1;
    ds.DisableControls();
    try {
        // Row 0 holds the labels, so three records fill rows 1 to 3. The cursor is left at the
        // end.
        for (ds.First(); !ds.Eof(); ds.Next(), ++linha) {
            for (int c = 0; c < n; ++c) {
                TField& f = ds.FieldByNumber(c + 1);
                // A null leaves its cell unwritten, so it stays distinct from a real 0.
                if (f.IsNull()) continue;
                switch (f.DataType()) {
                case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
                    x.Numero(linha, c, f.AsFloat());
                    break;
                case ftSmallint: case ftInteger: case ftWord: case ftLargeint: case ftAutoInc:
                    x.Numero(linha, c, f.AsFloat(), QStringLiteral("0"));
                    break;
                case ftDate:
                    x.Data(linha, c, f.Value().ToDateTime(), QStringLiteral("dd/mm/yyyy"));
                    break;
                case ftDateTime: case ftTimeStamp:
                    x.Data(linha, c, f.Value().ToDateTime(), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                    break;
                default:
                    x.Texto(linha, c, f.DisplayText());
                }
            }
        }
    } catch (...) {
        // Balances DisableControls on failure. The rethrow then destroys x unsaved, which discards
        // its temporary file and leaves an existing file at caminho as it was.
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
    x.Save();
}
