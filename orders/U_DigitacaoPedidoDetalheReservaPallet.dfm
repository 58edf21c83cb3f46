inherited F_DigitacaoPedidoDetalheReservaPallet: TF_DigitacaoPedidoDetalheReservaPallet
  Caption = 'Detalhe - Seleção de Pallet'
  Width = 760
  Height = 460
  Position = poScreenCenter
  object pnlPesquisa: TPanel
    Align = alTop
    Height = 40
    BevelOuter = bvNone
    object Word_Search: TEdit
      Left = 8
      Top = 10
      Width = 180
      Height = 21
    end
    object B_Pesquisa: TSpeedButton
      Left = 194
      Top = 8
      Width = 120
      Height = 25
      Caption = '&Pesquisar Pallet'
    end
    object b_SelecionarTodos: TSpeedButton
      Left = 330
      Top = 8
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 456
      Top = 8
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
  end
  object cxGridSelecao: TcxGrid
    Align = alClient
    object cxGridSelecaoDBTV: TcxGridDBTableView
      DataController.DataSource = DS_Selecao
      OptionsView.GroupByBox = False
      object cxGridSelecaoDBTVSELECIONADO: TcxGridDBColumn
        DataBinding.FieldName = 'SELECIONADO'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Width = 30
      end
      object cxGridSelecaoDBTVID_PALLET: TcxGridDBColumn
        Caption = 'Pallet'
        DataBinding.FieldName = 'ID_PALLET'
        Width = 80
      end
      object cxGridSelecaoDBTVCAMARA: TcxGridDBColumn
        Caption = 'Câmara'
        DataBinding.FieldName = 'CAMARA'
        Width = 140
      end
      object cxGridSelecaoDBTVENDERECO: TcxGridDBColumn
        Caption = 'Endereço'
        DataBinding.FieldName = 'ENDERECO'
        Width = 140
      end
      object cxGridSelecaoDBTVMENOR_DATA_PRODUCAO: TcxGridDBColumn
        Caption = 'Menor Data Produção'
        DataBinding.FieldName = 'MENOR_DATA_PRODUCAO'
        Width = 120
      end
      object cxGridSelecaoDBTVMENOR_DATA_VALIDADE: TcxGridDBColumn
        Caption = 'Menor Data Validade'
        DataBinding.FieldName = 'MENOR_DATA_VALIDADE'
        Width = 120
      end
      object cxGridSelecaoDBTVDISPONIVEL: TcxGridDBColumn
        Caption = 'Disponível'
        DataBinding.FieldName = 'DISPONIVEL'
        Width = 80
      end
    end
    object cxGridSelecaoLevel1: TcxGridLevel
      GridView = cxGridSelecaoDBTV
    end
  end
end
