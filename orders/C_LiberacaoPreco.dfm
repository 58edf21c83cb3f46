inherited F_LiberacaoPreco: TCF_LiberacaoPreco
  Caption = 'Liberação de Preço'
  Width = 900
  Height = 520
  Position = poScreenCenter
  object Panel1: TPanel
    Align = alTop
    Height = 44
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Empresa'
    end
    object DBLookupComboBox1: TDBLookupComboBox
      Left = 8
      Top = 20
      Width = 360
      Height = 21
    end
  end
  object DBGrid1: TDBGrid
    Align = alClient
    ReadOnly = True
    DataSource = DS_MainTable
    Columns = <
      item
        FieldName = 'DATA'
        Title.Caption = 'Data'
        Width = 80
      end
      item
        FieldName = 'CLIENTE'
        Title.Caption = 'Cliente'
        Width = 200
      end
      item
        FieldName = 'PRODUTO'
        Title.Caption = 'Produto'
        Width = 220
      end
      item
        FieldName = 'PRECO_ANTERIOR'
        Title.Caption = 'Anterior'
        Width = 90
      end
      item
        FieldName = 'PRECO_LIBERADO'
        Title.Caption = 'Liberado'
        Width = 90
      end
      item
        FieldName = 'REPRESENTANTE'
        Title.Caption = 'Representante'
        Width = 180
      end>
  end
  object Panel2: TPanel
    Align = alBottom
    Height = 32
    BevelOuter = bvNone
    object SpeedButton1: TSpeedButton
      Left = 4
      Top = 3
      Width = 160
      Height = 26
      Caption = 'Planilha de Liberação'
      Flat = True
    end
  end
end
