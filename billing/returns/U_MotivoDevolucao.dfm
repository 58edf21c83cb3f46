inherited F_MotivoDevolucao: TF_MotivoDevolucao
  Caption = 'Motivo Devolu'#231#227'o'
  Width = 720
  Height = 440
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 720
    Height = 64
    Align = alTop
    object rdgAtivos: TRadioGroup
      Left = 8
      Top = 2
      Width = 220
      Height = 58
      Caption = 'Situa'#231#227'o'
      Columns = 2
      Items.Strings = (
        'Ativo'
        'Inativo')
      ItemIndex = 0
      TabOrder = 0
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 101
    Width = 720
    Height = 339
    Align = alClient
    DataSource = DS_MotivoDevolucao
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect]
    Columns = <
      item
        FieldName = 'CODIGO_MOTIVO_DEVOLUCAO_VENDA'
        Title.Caption = 'C'#243'digo'
        Width = 60
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descri'#231#227'o'
        Width = 330
      end
      item
        FieldName = 'DESCRICAO_QUEBRA_PESO'
        Title.Caption = 'Quebra de Peso'
        Width = 110
      end
      item
        FieldName = 'DESCRICAO_CONFIRMAR'
        Title.Caption = 'Confirmar Motivo'
        Width = 120
      end>
  end
end
