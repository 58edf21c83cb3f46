inherited F_HistoricoTransacaoPagamento: TF_HistoricoTransacaoPagamento
  Caption = 'Histórico Transação Pagamento'
  Width = 900
  Height = 420
  Position = poScreenCenter
  object cxGridHistorico: TcxGrid
    Align = alClient
    object cxGridHistoricoDBTV: TcxGridDBTableView
      DataController.DataSource = DS_HistoricoTransacaoPagamento
      OptionsView.GroupByBox = False
      OptionsView.ColumnAutoWidth = True
      object cxGridHistoricoDBTVOPERACAO: TcxGridDBColumn
        Caption = 'Operação'
        DataBinding.FieldName = 'OPERACAO'
        Width = 160
      end
      object cxGridHistoricoDBTVDATA: TcxGridDBColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA'
        Width = 120
      end
      object cxGridHistoricoDBTVDATA_EVENTO: TcxGridDBColumn
        Caption = 'Data Evento'
        DataBinding.FieldName = 'DATA_EVENTO'
        Width = 120
      end
      object cxGridHistoricoDBTVVIGENCIA_AUTORIZACAO: TcxGridDBColumn
        Caption = 'Vigência'
        DataBinding.FieldName = 'VIGENCIA_AUTORIZACAO'
        Width = 90
      end
      object cxGridHistoricoDBTVVALOR: TcxGridDBColumn
        Caption = 'Valor'
        DataBinding.FieldName = 'VALOR'
        Width = 90
      end
      object cxGridHistoricoDBTVSTATUS: TcxGridDBColumn
        Caption = 'Status'
        DataBinding.FieldName = 'STATUS'
        Width = 100
      end
      object cxGridHistoricoDBTVMOTIVO: TcxGridDBColumn
        Caption = 'Motivo'
        DataBinding.FieldName = 'MOTIVO'
        PropertiesClassName = 'TcxMemoProperties'
        Width = 200
      end
    end
    object cxGridHistoricoLevel1: TcxGridLevel
      GridView = cxGridHistoricoDBTV
    end
  end
end
